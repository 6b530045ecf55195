#include "framework/util/transform_extensions.h"

#include "engine/ui/rect_transform.h"

namespace Quillbark::Util::TransformExtensions {
namespace {

/// By AnchorType. The first nine are points, and serve PivotType too.
constexpr Rect kAnchors[] = {
    {0, 1, 0, 0},    {0, 0.5f, 0, 0},    {0, 0, 0, 0},     // Left
    {0.5f, 1, 0, 0}, {0.5f, 0.5f, 0, 0}, {0.5f, 0, 0, 0},  // Center
    {1, 1, 0, 0},    {1, 0.5f, 0, 0},    {1, 0, 0, 0},     // Right
    {0, 0, 0, 1},    {0.5f, 0, 0, 1},    {1, 0, 0, 1},     // Full height
    {0, 1, 1, 0},    {0, 0.5f, 1, 0},    {0, 0, 1, 0},     // Full width
    {0, 0, 1, 1},
};
static_assert(std::size(kAnchors) == static_cast<size_t>(AnchorType::FullStretch) + 1);
constexpr size_t kPivotCount = static_cast<size_t>(PivotType::RightBottom) + 1;

}  // namespace

float LookAngle_OnlyYAxis(const Node& node, Vec3 target) {
  const Vec3 way = target - node.Position3D();
  return glm::degrees(std::atan2(way.x, way.z));
}

float LookAngle_OnlyYAxis(const Node& node, const Node& target) {
  return LookAngle_OnlyYAxis(node, target.Position3D());
}

void LookAt_OnlyYAxis(Node& node, Vec3 target) {
  node.SetRotation(glm::angleAxis(glm::radians(LookAngle_OnlyYAxis(node, target)), Vec3(0, 1, 0)));
}

void LookAt_OnlyYAxis(Node& node, const Node& target) {
  LookAt_OnlyYAxis(node, target.Position3D());
}

void SetFullStretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0}).SetAnchoredPosition({0, 0});
}

void SetAnchor(RectTransform& rect, AnchorType type) {
  if (const auto row = static_cast<size_t>(type); row < std::size(kAnchors))
    SetAnchor(rect, kAnchors[row]);
}

void SetAnchor(RectTransform& rect, const Rect& anchors) {
  rect.SetAnchors(anchors.Min(), anchors.Max());
}

void SetPivot(RectTransform& rect, PivotType type) {
  if (const auto row = static_cast<size_t>(type); row < kPivotCount)
    rect.SetPivot(kAnchors[row].Min());
}

}  // namespace Quillbark::Util::TransformExtensions
