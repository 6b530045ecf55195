/*
 * Works out a cubic Bézier curve from four control nodes and draws it from their current
 * positions, so a moved node shows at the next draw. Nodes 0 and 3 are the ends and nodes 1 and 2
 * the handles, which are all that Reroll moves. The four pointers must be set before the first
 * draw.
 */
#include "services/developer/bezier_curve.h"

#include "engine/base/random.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace {

constexpr int kSegments = 20;
// World units.
constexpr float kDotRadius = 0.25f;
constexpr float kHandleWidth = 0.12f;
constexpr int kThrowRange = 15;
constexpr float kFirstHandleDrop = 5;

}  // namespace

Vec3 BezierTest::BezierPos(float t) const {
  std::array<Vec3, 4> points;
  std::ranges::transform(ctrPoints, points.begin(), &Node::Position3D);
  // De Casteljau's method: each pass blends neighbours, leaving one point fewer. Heights 0, 0, 8,
  // 8 at t = 0.5 become 0, 4, 8, then 2, 6, then 4. Going upwards lets it work in place, as
  // points[i + 1] is still the previous pass's value.
  for (size_t count = points.size() - 1; count > 0; --count) {
    for (size_t i = 0; i < count; ++i) points[i] += (points[i + 1] - points[i]) * Clamp01(t);
  }
  return points.front();
}

void BezierTest::Update() {
  if (Input::Instance().KeyPressed(Key::r)) Reroll();
}

void BezierTest::Reroll() {
  const auto throwHandle = [](Node& handle, float lowest, float highest) {
    const int x = Random::Range(-kThrowRange, kThrowRange);
    handle.SetPosition3D(Vec3(x, Random::Range(lowest, highest), 0));
  };
  const Vec2 first = ctrPoints[0]->Position();
  const Vec2 last = ctrPoints[3]->Position();
  throwHandle(*ctrPoints[1], first.x - kFirstHandleDrop, last.x - kFirstHandleDrop);
  throwHandle(*ctrPoints[2], last.y - kThrowRange, last.y + kThrowRange);
}

void BezierTest::Draw(DrawList& list, const Affine& worldToScreen) {
  // Both ends are included, so 20 segments give 21 dots.
  for (int i = 0; i <= kSegments; ++i) {
    const Vec2 point = BezierPos(static_cast<float>(i) / kSegments);
    list.Draw(dot, worldToScreen, Rect::Around(point, Vec2(2 * kDotRadius)), dotColor);
  }
  DrawHandle(list, worldToScreen, ctrPoints[0]->Position(), ctrPoints[1]->Position());
  DrawHandle(list, worldToScreen, ctrPoints[2]->Position(), ctrPoints[3]->Position());
}

void BezierTest::DrawHandle(DrawList& list, const Affine& worldToScreen, Vec2 from, Vec2 to) const {
  const Vec2 span = to - from;
  // The bar is laid along the local x axis and turned to face `to`. A handle of no length gives
  // angle 0 and an empty bar.
  const Affine along = Affine::Placement(from, glm::degrees(std::atan2(span.y, span.x)), {1, 1});
  list.Fill(worldToScreen * along,
            Rect::FromCorners({0, -kHandleWidth / 2}, {glm::length(span), kHandleWidth / 2}),
            handleColor);
}
