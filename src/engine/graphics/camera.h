#pragma once

#include "engine/graphics/affine.h"
#include "engine/scene/component.h"

/// The orthographic view of the world, centred on its node. Screen points are logical pixels from
/// the bottom left.
class Camera : public Component {
 public:
  /// The camera shown last; null when there is none.
  static Camera* Main();
  /// The main camera's `WorldToScreen`. Without one, the world's origin is at the middle of the
  /// screen and a unit is 100 pixels.
  static Affine MainWorldToScreen();

  Affine WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  float PixelsPerUnit() const;
  /// The part of the world that the screen shows.
  Rect WorldRect() const;

  /// Half the height of the view, in world units.
  float orthographicSize = 9.6f;
  Color backgroundColor{0, 0, 0, 1};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
