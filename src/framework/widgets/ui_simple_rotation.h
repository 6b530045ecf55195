/*
 * Adds speed times elapsed game time to its own angle and sets that on the node.
 */
#pragma once

#include "engine/base/clocks.h"
#include "engine/scene/node.h"

namespace Quillbark::UI {

/// Keeps its node turning.
class UISimpleRotation : public Component {
 public:
  explicit UISimpleRotation(float rotationSpeed = 0) : RotationSpeed(rotationSpeed) {}

  /// Degrees a second, anticlockwise.
  float RotationSpeed;

 private:
  void Update() override {
    _rot += GameTime::Delta() * RotationSpeed;
    // One correction is enough while a frame turns less than a full circle: 350 plus 20 becomes
    // 10.
    if (_rot < 0) _rot += 360;
    if (_rot > 360) _rot -= 360;
    GetNode().SetAngle(_rot);
  }

  float _rot = 0;
};

}  // namespace Quillbark::UI
