#pragma once

#include "engine/base/math.h"

class Graphic;
class Image;
class Mask;
class RawImage;

/// Sizing, mirroring and partly revealing UI graphics.
namespace Quillbark::Util::UIBehaviourExtensions {

enum class UVType { Normal, FlipX, FlipY, FlipXY };

/// The side or corner of a mask that stays visible.
enum class FillOrigin {
  Left,
  Top,
  Right,
  Bottom,
  Horizontal,
  Vertical,
  Center,
  LeftTop,
  LeftCenter,
  LeftBottom,
  CenterTop,
  CenterBottom,
  RightTop,
  RightCenter,
  RightBottom
};

// These let go of the picture. Null is harmless.
void ClearAsset(Image* image);
void ClearAsset(RawImage* image);

// The picture's own size, grown to cover `size` or shrunk to fit in it, keeping its aspect.
// Without a picture nothing changes.
void SetNativeOrMinSize(Image& image, Vec2 size);
void SetNativeOrMinSize(RawImage& image, Vec2 size);
void SetNativeOrMaxSize(Image& image, Vec2 size);
void SetNativeOrMaxSize(RawImage& image, Vec2 size);

// These set the size delta, on the chosen axes, to what layout knows of the graphic.
/// Zero: no graphic insists on any room.
void SetMinSize(Graphic& graphic, bool horizontal, bool vertical);
void SetPreferredSize(Graphic& graphic, bool horizontal, bool vertical);
/// The weight of its LayoutElement, or zero.
void SetFlexibleSize(Graphic& graphic, bool horizontal, bool vertical);

void SetUV(RawImage& image, UVType type);

/// Leaves `ratio` of the mask visible, from the origin on.
void SetFill(Mask& mask, FillOrigin origin, float ratio);
/// The same with a ratio for each axis, about any point given as fractions of the mask.
void SetPadding(Mask& mask, Vec2 pivot, Vec2 ratio);

}  // namespace Quillbark::Util::UIBehaviourExtensions
