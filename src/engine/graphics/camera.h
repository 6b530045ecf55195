#pragma once

#include <memory>

#include "engine/graphics/affine.h"
#include "engine/scene/component.h"

struct Bitmap;

/// The orthographic view of the world, centred on its node. Screen points are logical pixels from
/// the bottom left.
class Camera : public Component {
 public:
  /// The camera shown last, of those without a target texture; null when there is none.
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
  /// Draws the world into the target texture, without the overlay canvases.
  void Render();

  /// Half the height of the view, in world units.
  float orthographicSize = 9.6f;
  Color backgroundColor{0, 0, 0, 1};
  /// While it has one, the camera is not the screen's.
  std::shared_ptr<Bitmap> targetTexture;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
