/*
 * Draws a sprite, or plain colour without one, fitted to a rectangle and cut down to the fill
 * amount. Straight fills and covering pictures are cut with a clip, while partial turns go to
 * DrawPie as a polygon. Fitting and drawing both go through ShownSprite, so a disabled button's
 * picture is fitted by its own size, but the preferred size stays that of the image's own sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"

namespace {

Rect FilledPart(const Rect& rect, FillDirection direction, float amount) {
  // The part to take away, on the side the fill grows towards: 0.25 of a width of 200 filled
  // rightward takes 150 off the right and keeps the left 50.
  const Vec2 empty = rect.Size() * (1 - amount);
  switch (direction) {
    case FillDirection::rightward: return Inset(rect, {0, 0, empty.x, 0});
    case FillDirection::leftward: return Inset(rect, {empty.x, 0, 0, 0});
    case FillDirection::upward: return Inset(rect, {0, empty.y, 0, 0});
    case FillDirection::downward: return Inset(rect, {0, 0, 0, empty.y});
    case FillDirection::clockwise:
    case FillDirection::anticlockwise: break;
  }
  return rect;
}

/// Where a hand that has made this much of a clockwise turn from the top leaves the unit square.
Vec2 RimPoint(float turns) {
  const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
  // Dividing by the longer component stretches the hand to the edge of the square. An eighth of a
  // turn gives (0.5, 0.5) from the centre, which is the top right corner.
  return Anchor::center + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

Image::Image(Sprite sprite, Color tint) : sprite_(std::move(sprite)) { color = tint; }

Image& Image::SetSprite(Sprite sprite) {
  if (sprite == sprite_) return *this;
  sprite_ = std::move(sprite);
  PreferredSizeChanged();
  return *this;
}

Image& Image::SetNativeSize() {
  if (sprite_) RectTr().SetSize(sprite_.Size());
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  fillAmount_ = Clamp01(amount);
  return *this;
}

const Sprite& Image::ShownSprite() const {
  const Button* button = RectTr().GetParts().button;
  const bool swapped = button && !button->interactable_ && button->disabledSprite;
  return swapped ? button->disabledSprite : sprite_;
}

Rect Image::Fitted(const Rect& rect) const {
  const Sprite& sprite = ShownSprite();
  const Vec2 native = sprite.Size();
  // Without a width there is no aspect to keep, and the ratio would divide by zero. Borders let a
  // sprite take any shape.
  if (fit == ImageFit::stretch || native.x <= 0 || sprite.Borders().Any()) return rect;
  const Vec2 ratio = rect.Size() / native;
  // A 100 by 50 picture in a 200 by 200 rectangle has the ratios 2 and 4: contain makes it 200 by
  // 100, cover 400 by 200.
  const float scale =
      fit == ImageFit::contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  return Rect::Around(rect.Center(), native * scale);
}

void Image::Draw(const Paint& paint) {
  if (fillAmount_ == 0 || paint.rect.Empty()) return;
  const Rect rect = Fitted(paint.rect);
  const bool turns =
      fillDirection == FillDirection::clockwise || fillDirection == FillDirection::anticlockwise;
  if (turns && fillAmount_ < 1) return DrawPie(paint, rect);

  // The fill counts only what lies inside the node's rectangle, or the overhang of a covering
  // picture would use up part of the amount.
  const Rect shown = FilledPart(rect.Intersection(paint.rect), fillDirection, fillAmount_);
  const Sprite& sprite = ShownSprite();
  if (!sprite) return paint.list.Fill(paint.toScreen, shown, color * paint.tint);

  const bool cropped = fillAmount_ < 1 || fit == ImageFit::cover;
  if (cropped) paint.list.PushClip(TransformedBounds(paint.toScreen, shown));
  paint.list.DrawSliced(sprite, paint.toScreen, rect, color * paint.tint, borderScale);
  if (cropped) paint.list.PopClip();
}

void Image::DrawPie(const Paint& paint, const Rect& rect) const {
  std::vector<Vec2> corners{Anchor::center, Anchor::top};
  // Only the corners that the hand has passed belong to the outline. At 0.5 these are the two on
  // the right, and the last point is the middle of the bottom edge.
  for (const float squareCorner : {0.125f, 0.375f, 0.625f, 0.875f}) {
    if (squareCorner < fillAmount_) corners.push_back(RimPoint(squareCorner));
  }
  corners.push_back(RimPoint(fillAmount_));
  if (fillDirection == FillDirection::anticlockwise) {
    for (Vec2& corner : corners) corner.x = 1 - corner.x;
  }
  paint.list.DrawPiece(ShownSprite(), paint.toScreen, rect, corners, color * paint.tint);
}
