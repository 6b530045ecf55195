/*
 * Gives a visitor its tap area and a canvas above its head.
 */
#include "characters/visitor_view.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace {

// Roomier than the figure, since it moves under the finger.
constexpr Vec2 kTapSize{1.6f, 2};
// With a height of 2, the box reaches from 0.25 below the node's position to 1.75 above it.
constexpr Vec2 kTapCenter{0, 0.75f};
constexpr float kOverhead = 1.6f;

}  // namespace

void BuildVisitorCollider(Node& visitor, std::string tag) {
  visitor.Add<Collider>(std::move(tag), Collider::Box(kTapSize, kTapCenter));
}

Node& BuildOverheadCanvas(Node& visitor, std::string name, Vec2 size) {
  Node& canvas = AddCanvas(visitor, std::move(name), CanvasKind::world);
  RectTransform::Find(canvas)->SetSize(size);
  // Adds half the canvas's height, converted to world units, so a taller canvas grows upwards and
  // not down over the head.
  return canvas.SetLocalPosition({0, kOverhead + size.y / 2 / kPixelsPerUnit});
}
