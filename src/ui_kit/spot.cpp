/*
 * Turns sizes, points and margins into anchors, a position and a size, from which Box builds a
 * node. The sums count on the centre pivot that a Spot has by default: the position says where the
 * centre goes. Where the anchors are apart, the size is what is added to the stretch between them.
 */
#include "ui_kit/spot.h"

#include "engine/ui/rect_transform.h"

namespace kit {

Spot Size(float width, float height) { return {.sizeDelta = {width, height}}; }

Spot Square(float side) { return Size(side, side); }

Spot At(Vec2 point, Vec2 offset, Vec2 size) {
  // Pulls the centre inwards by half the size: for the top right corner and a size of 100 by 40,
  // by (-50, -20).
  return On(point, offset + (Anchor::center - point) * size, size);
}

Spot On(Vec2 point, Vec2 offset, Vec2 size) {
  return {.anchorMin = point, .anchorMax = point, .position = offset, .sizeDelta = size};
}

Spot Fill(Padding margin) {
  // Margins of 10 on the left and 30 on the right move the centre by -10 and take 40 off the
  // width.
  return {.anchorMin = Anchor::bottomLeft,
          .anchorMax = Anchor::topRight,
          .position = (margin.BottomLeft() - margin.TopRight()) / 2.0f,
          .sizeDelta = -margin.Total()};
}

Spot Dock(Edge edge, float thickness, Padding margin) {
  const Axis axis = edge == Edge::left || edge == Edge::right ? Axis::horizontal : Axis::vertical;
  const bool far = edge == Edge::top || edge == Edge::right;
  Spot spot = Fill(margin);
  // With both anchors on one edge nothing stretches along this axis, so the size is the thickness
  // itself. The other axis keeps what Fill gave it. At the top, a thickness of 100 and a margin of
  // 20 put the centre at -70.
  Along(spot.anchorMin, axis) = Along(spot.anchorMax, axis) = far ? 1 : 0;
  Along(spot.sizeDelta, axis) = thickness;
  Along(spot.position, axis) = far ? -Along(margin.TopRight(), axis) - thickness / 2
                                   : Along(margin.BottomLeft(), axis) + thickness / 2;
  return spot;
}

Node& Box(Node& parent, std::string name, const Spot& spot) {
  return AddRect(parent, std::move(name))
      .SetAnchors(spot.anchorMin, spot.anchorMax)
      .SetPivot(spot.pivot)
      .SetSizeDelta(spot.sizeDelta)
      .SetAnchoredPosition(spot.position)
      .GetNode();
}

}  // namespace kit
