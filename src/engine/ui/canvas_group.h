#pragma once

#include "engine/ui/ui_component.h"

/// Fades, disables or lets taps through everything on and below its node.
class CanvasGroup final : public UiComponent {
 public:
  explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

  /// At zero nothing shows, but taps are still blocked.
  float alpha;
  /// False makes the buttons ignore taps.
  bool interactable = true;
  /// False lets taps through to what lies behind.
  bool blocksRaycasts = true;
};
