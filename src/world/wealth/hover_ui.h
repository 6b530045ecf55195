#pragma once

#include "engine/scene/scene_singleton.h"
#include "engine/ui/pointer_handlers.h"

/// Knows whether a press is resting on a guarded control, so that the world can ignore it.
class HoverUIMgr : public SceneSingleton<HoverUIMgr> {
 public:
  bool hovered = false;
};

/// Guards the control on its node.
class HoverUI : public Component, public PressHandler {
 public:
  void OnPointerDown(const PointerEvent&) override { SetHovering(true); }
  void OnPointerUp(const PointerEvent&) override { SetHovering(false); }
  void OnPointerExit(const PointerEvent&) override { SetHovering(false); }

 private:
  void OnDisable() override {
    if (isHovering) SetHovering(false);
  }
  void SetHovering(bool hovering) {
    isHovering = hovering;
    if (HoverUIMgr* mgr = HoverUIMgr::Instance()) mgr->hovered = hovering;
  }

  bool isHovering = false;
};
