#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

/// A marker that a tutorial lays over a puzzle piece, and that takes the tap in its place.
class MatchGameItemFocus : public Component {
 public:
  void SetOnClickedEvent(Action action) { button->OnTap(std::move(action)); }
  void ActiveFocus(bool active) { SetActive(active); }

  Button* button = nullptr;
};
