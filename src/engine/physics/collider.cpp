/*
 * Answers which live colliders lie near a world point, by testing each entry of one shared list.
 * OnEnable adds a collider to that list and OnDisable takes it out. The point queries are
 * AllWithin with radius zero, so they rely on DistanceTo giving exactly zero inside a shape.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/singleton.h"

namespace {

struct ShownColliders : Singleton<ShownColliders> {
  std::vector<Collider*> all;
};

}  // namespace

std::vector<Collider*> Collider::AllWithin(Vec2 center, float radius, std::string_view tag) {
  std::vector<Collider*> found;
  for (Collider* collider : ShownColliders::Instance().all) {
    const bool tagged = tag.empty() || collider->tag == tag;
    if (tagged && collider->DistanceTo(center) <= radius) found.push_back(collider);
  }
  // Colliders at equal distance keep the order in which they were enabled.
  std::ranges::stable_sort(found, {}, [center](const Collider* collider) {
    return glm::distance(collider->WorldCenter(), center);
  });
  return found;
}

std::vector<Collider*> Collider::AllAt(Vec2 point, std::string_view tag) {
  return AllWithin(point, 0, tag);
}

Collider* Collider::FirstAt(Vec2 point, std::string_view tag) {
  const std::vector<Collider*> found = AllAt(point, tag);
  return found.empty() ? nullptr : found.front();
}

Vec2 Collider::WorldCenter() const { return LocalToWorld(GetNode()) * shape.center; }

float Collider::DistanceTo(Vec2 point) const {
  const Affine toWorld = LocalToWorld(GetNode());
  const Vec2 offset = point - toWorld * shape.center;
  const Vec2 scale(glm::length(toWorld.xAxis), glm::length(toWorld.yAxis));
  // A flattened axis would mean dividing by zero below, so only the centre counts.
  if (scale.x == 0 || scale.y == 0) return glm::length(offset);

  // Each dot product carries one factor of scale, which the next line divides out: at scale 2, an
  // offset of 5 gives 10, then 5 again, and a half size of 1 leaves 3.
  const Vec2 alongAxes(glm::dot(offset, toWorld.xAxis), glm::dot(offset, toWorld.yAxis));
  const Vec2 beyondBox = glm::max(glm::abs(alongAxes / scale) - shape.halfSize * scale, 0.f);
  return std::max(glm::length(beyondBox) - shape.radius * std::max(scale.x, scale.y), 0.f);
}

void Collider::OnEnable() { ShownColliders::Instance().all.push_back(this); }

void Collider::OnDisable() { std::erase(ShownColliders::Instance().all, this); }
