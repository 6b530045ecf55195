#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

/// How a picture without nine-slice borders meets a rectangle of another shape.
enum class ImageFit {
  contain,  ///< Keeps its aspect and stays inside.
  cover,    ///< Keeps its aspect and is cropped.
  stretch,
};

/// The way an image grows as its fill amount goes from 0 to 1. The turns start at the top.
enum class FillDirection { rightward, leftward, upward, downward, clockwise, anticlockwise };

/// A picture in a rectangle, or plain colour while it has no sprite. A sprite with borders is
/// nine-sliced; any other keeps its aspect unless `fit` says otherwise.
///
///     AddRect(row, "Coin").SetSize({64, 64}).Add<Image>("icons/gold");
///     bar.SetFillAmount(done / total);
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color tint = {1, 1, 1, 1});
  explicit Image(Color plain) : Image(Sprite(), plain) {}

  const Sprite& GetSprite() const { return sprite_; }
  Image& SetSprite(Sprite sprite);
  /// Makes the rectangle as large as the sprite. Does nothing without one.
  Image& SetNativeSize();

  float FillAmount() const { return fillAmount_; }
  /// Shows only this much of the image. Kept within 0 to 1; not-a-number counts as 0.
  Image& SetFillAmount(float amount);

  void Draw(const Paint& paint) override;
  Vec2 PreferredSize(float) const override { return sprite_.Size(); }

  ImageFit fit = ImageFit::contain;
  FillDirection fillDirection = FillDirection::rightward;
  /// Scales the borders of a nine-slice sprite: 0.5 halves its corners.
  float borderScale = 1;

 protected:
  /// Where the sprite goes when the node's rectangle is `rect`.
  Rect Fitted(const Rect& rect) const;

 private:
  const Sprite& ShownSprite() const;
  void DrawPie(const Paint& paint, const Rect& rect) const;

  Sprite sprite_;
  float fillAmount_ = 1;
};
