#pragma once

#include "engine/base/math.h"

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignment.
namespace Anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, center{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace Anchor

enum class Edge { left, top, right, bottom };
enum class Axis { horizontal, vertical };

inline Axis Across(Axis axis) {
  return axis == Axis::horizontal ? Axis::vertical : Axis::horizontal;
}
inline float& Along(Vec2& vector, Axis axis) {
  return axis == Axis::horizontal ? vector.x : vector.y;
}
inline float Along(const Vec2& vector, Axis axis) {
  return axis == Axis::horizontal ? vector.x : vector.y;
}

/// Distances inward from a rectangle's edges: `20`, `{40, 10}` or `{left, top, right, bottom}`.
struct Padding {
  constexpr Padding(float all = 0) : Padding(all, all) {}
  constexpr Padding(float sides, float topAndBottom)
      : Padding(sides, topAndBottom, sides, topAndBottom) {}
  constexpr Padding(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 BottomLeft() const { return {left, bottom}; }
  Vec2 TopRight() const { return {right, top}; }
  Vec2 Total() const { return BottomLeft() + TopRight(); }

  float left, top, right, bottom;
};
