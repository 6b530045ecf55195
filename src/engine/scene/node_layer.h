#pragma once

#include "engine/scene/component.h"

/// Sorts its node into a numbered group, for code that picks nodes by kind. It has no bearing on
/// drawing. A node without one is in layer 0.
class NodeLayer final : public Component {
 public:
  int layer = 0;
};
