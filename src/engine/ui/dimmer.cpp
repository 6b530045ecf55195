/*
 * Paints the dimmer as a list of upright screen rectangles and lets the holes cut their areas out
 * of it one after another. Holes enter and leave that list of cutters as they are enabled and
 * disabled. Where a hole meets a piece, it paints the surround of its own shape, and what lies
 * outside its area goes back into the list for the next hole.
 */
#include "engine/ui/dimmer.h"

#include "engine/graphics/draw_list.h"
#include "engine/ui/geometry.h"

namespace {

/// Adds what is left of `sheet` around `cut`, which lies inside it.
void AddRemainder(const Rect& sheet, const Rect& cut, std::vector<Rect>& pieces) {
  // Full-width bands below and above, then sides only as high as the cut, so that no two pieces
  // overlap and darken twice. Cutting 40 to 60 out of a 100 by 100 sheet leaves two bands of 100
  // by 40 and two sides of 40 by 20.
  const Vec2 low = sheet.Min();
  const Vec2 high = sheet.Max();
  for (const Rect& piece :
       {Rect::FromCorners(low, {high.x, cut.y}), Rect::FromCorners({low.x, cut.Max().y}, high),
        Rect::FromCorners({low.x, cut.y}, {cut.x, cut.Max().y}),
        Rect::FromCorners({cut.Max().x, cut.y}, {high.x, cut.Max().y})}) {
    if (!piece.Empty()) pieces.push_back(piece);
  }
}

}  // namespace

void Dimmer::Draw(const Paint& paint) {
  const Color dim = color * paint.tint;
  std::vector<Rect> sheet{TransformedBounds(paint.toScreen, paint.rect)};
  for (Hole* hole : holes_) {
    const Rect area = hole->ScreenArea();
    for (const Rect& piece : std::exchange(sheet, {})) {
      if (!piece.Overlaps(area)) {
        sheet.push_back(piece);
        continue;
      }
      // The clip keeps the surround off areas that earlier holes have already taken out of the
      // sheet.
      paint.list.PushClip(piece);
      hole->DrawSurround(paint.list, area, dim);
      paint.list.PopClip();
      AddRemainder(piece, piece.Intersection(area), sheet);
    }
  }
  for (const Rect& piece : sheet) paint.list.Fill({}, piece, dim);
}

Hole::Hole(Dimmer& dimmer, Sprite shape) : Image(std::move(shape)), dimmer_(dimmer) {
  fit = ImageFit::stretch;
}

void Hole::OnEnable() {
  Image::OnEnable();
  if (dimmer_) dimmer_->holes_.push_back(this);
}

void Hole::OnDisable() {
  Image::OnDisable();
  if (dimmer_) std::erase(dimmer_->holes_, this);
}

Rect Hole::ScreenArea() const {
  // Whole pixels, so that the sheet and the surround meet without a seam.
  const Rect area = Fitted(RectTr().ScreenRect());
  return Rect::FromCorners(glm::round(area.Min()), glm::round(area.Max()));
}

void Hole::DrawSurround(DrawList& list, const Rect& screenRect, Color dim) {
  if (invertedFrom_ != GetSprite()) {
    invertedFrom_ = GetSprite();
    inverted_ = invertedFrom_.Inverted();
  }
  if (inverted_) list.DrawSliced(inverted_, {}, screenRect, dim, borderScale);
}
