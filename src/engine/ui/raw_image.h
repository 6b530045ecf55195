#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

/// A part of a picture, stretched over its rectangle with no regard to aspect or borders. Without
/// a picture it is plain colour.
class RawImage : public Graphic {
 public:
  explicit RawImage(Sprite texture = {}) : texture(std::move(texture)) {}

  void Draw(const Paint& paint) override;

  Sprite texture;
  /// In fractions of the picture, from its bottom left. A negative side mirrors it.
  Rect uvRect{0, 0, 1, 1};
};
