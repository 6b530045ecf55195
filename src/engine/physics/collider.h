#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// A tagged shape that queries can find while it is shown. It moves, scales and turns with its
/// node.
///
///     coin.Add<Collider>("wealth", Collider::Circle(0.4f));
///     if (Collider* hit = Collider::FirstAt(point, "wealth")) Pick(hit->GetNode());
class Collider : public Component {
 public:
  /// A box grown on every side by a radius, in the node's own units.
  struct Shape {
    Vec2 center;
    Vec2 halfSize;
    float radius;
  };
  static Shape Box(Vec2 size, Vec2 center = {0, 0}) { return {center, size / 2.f, 0}; }
  static Shape Circle(float radius, Vec2 center = {0, 0}) { return {center, {0, 0}, radius}; }

  Collider(std::string tag, Shape shape) : tag(std::move(tag)), shape(shape) {}

  /// Queries take world units, count an edge as inside, and answer with the collider whose centre
  /// is nearest first. An empty tag matches all.
  static std::vector<Collider*> AllWithin(Vec2 center, float radius, std::string_view tag = {});
  static std::vector<Collider*> AllAt(Vec2 point, std::string_view tag = {});
  static Collider* FirstAt(Vec2 point, std::string_view tag = {});

  Vec2 WorldCenter() const;
  /// From a world point to the shape; zero inside it.
  float DistanceTo(Vec2 point) const;

  std::string tag;
  Shape shape;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
