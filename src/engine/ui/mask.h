#pragma once

#include "engine/ui/ui_component.h"

/// Cuts what lies below its node to the node's rectangle, for drawing and for taps. The node's own
/// graphic stays whole, so a frame can be its own mask.
class Mask final : public UiComponent {
 public:
  explicit Mask(Padding padding = {}) : padding(padding) {}

  Padding padding;
};
