/*
 * Checks point and distance queries against colliders placed on scene nodes, with a fresh runtime
 * in each test so that none are left from another. The helper uses one string as both node name
 * and tag.
 */
#include "engine/physics/collider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace {

using testing::ElementsAre;

Collider* Place(Vec2 position, const char* tag, Collider::Shape shape) {
  return &Scenes::Root().AddChild(tag, position).Add<Collider>(tag, shape);
}

TEST(Collider, QueriesFindShownShapesOfATagNearestFirst) {
  const Runtime runtime;
  Collider* far = Place({2, 0}, "wealth", Collider::Circle(0.5f));
  Collider* near = Place({0, 0}, "wealth", Collider::Circle(0.5f));
  Collider* thief = Place({0, -1}, "rude", Collider::Box({1, 2}, {0, 1}));

  EXPECT_THAT(Collider::AllAt({0, 0}), ElementsAre(near, thief));
  // This point is 0.64 from the circle's centre, beyond its radius of 0.5, but inside the box.
  EXPECT_THAT(Collider::AllAt({0.45f, 0.45f}), ElementsAre(thief));
  // Distance is measured to the shape's edge: the far circle begins at exactly 2 - 0.5 = 1.5,
  // which still counts.
  EXPECT_THAT(Collider::AllWithin({0, 0}, 1.5f, "wealth"), ElementsAre(near, far));
  EXPECT_THAT(Collider::AllWithin({0, 0}, 1.4f, "wealth"), ElementsAre(near));
  near->SetActive(false);
  EXPECT_EQ(Collider::FirstAt({0, 0}, "wealth"), nullptr);
}

TEST(Collider, FollowsItsNodesMirroringScaleAndTurn) {
  const Runtime runtime;
  Collider* box = Place({10, 0}, "box", Collider::Box({2, 1}, {1, 0}));
  // The box spans x 0 to 2 on its node. Scaling makes that -4 to 0, and the turn points it down,
  // so it covers x 9.5 to 10.5 and y -4 to 0.
  box->GetNode().SetScale({-2, 1}).SetAngle(90);
  EXPECT_EQ(Collider::FirstAt({10.4f, -3.9f}), box);
  EXPECT_NEAR(box->DistanceTo({10, 1}), 1, 1e-4f);
  EXPECT_NEAR(box->DistanceTo({11, -2}), 0.5f, 1e-4f);
}

}  // namespace
