/*
 * Carries rectangles and points through affine transforms and insets rectangles.
 */
#include "engine/ui/geometry.h"

Rect TransformedBounds(const Affine& transform, const Rect& rect) {
  // Each axis adds its reach regardless of sign. A quarter turn, with axes (0, 1) and (-1, 0),
  // makes 40 by 10 into 10 by 40.
  const Vec2 size =
      glm::abs(transform.xAxis) * rect.width + glm::abs(transform.yAxis) * rect.height;
  return Rect::Around(transform * rect.Center(), size);
}

std::optional<Vec2> Untransformed(const Affine& transform, Vec2 point) {
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  const float area = cross(transform.xAxis, transform.yAxis);
  // Parallel or zero axes span no area, and dividing by it would fail.
  if (area == 0) return std::nullopt;
  const Vec2 offset = point - transform.origin;
  return Vec2(cross(offset, transform.yAxis), cross(transform.xAxis, offset)) / area;
}

Rect Inset(const Rect& rect, Padding padding) {
  return Rect::FromCorners(rect.Min() + padding.BottomLeft(), rect.Max() - padding.TopRight());
}
