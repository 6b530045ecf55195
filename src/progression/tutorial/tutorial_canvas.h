#pragma once

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

NAMED_ENUM(TutorialCanvasType, cartoon, dialogue, touch, block_touch, non_block_pointer,
           touch_match_game_item, dialogue_with_pointer, dialogue_with_touch, dialogue_with_focus,
           touch_free_panel, cong_effect);

/// A full-screen overlay through which tutorial steps speak. The scene has one of each kind.
class TutorialCanvas : public Component {
 public:
  explicit TutorialCanvas(TutorialCanvasType type) : tutorialCanvasType(type) {}

  virtual void InitCanvas() { ActiveCanvas(false); }
  virtual void ActiveCanvas(bool active) { SetActive(active); }

  TutorialCanvasType tutorialCanvasType;
};
