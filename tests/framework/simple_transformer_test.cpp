/*
 * Checks timed moves, turns and scalings of a node between marks looked up by key. The fixture
 * gives the mover two curves and three marks; the tests start changes, run time to the middle and
 * past the end, and compare positions. The done callback counts answers, so a change that answers
 * twice or not at all shows up.
 */
#include "framework/motion/simple_transformer.h"

#include "toolbox_test.h"

namespace {

using namespace Quillbark::Util::SimpleTF;
using Mover = SimpleTransformer2;

class SimpleTransformerTest : public ToolboxTest {
 protected:
  SimpleTransformerTest() {
    mover._curves = {{"even", Curve::Linear(0, 0, 1, 1)}, {"over", Curve::Linear(0, 0, 1, 2.4f)}};
    end.SetScale(3).SetAngle(90);
  }

  Node& Mark(const char* key, Vec2 position) {
    Node& mark = root.AddChild(key, position);
    mover._infos.emplace_back(mark.Add<SimpleTransformInfo>(key));
    return mark;
  }

  // Must be declared before the marks: members are initialised in order, and Mark already uses
  // mover.
  Mover& mover = root.AddChild("Mover").Add<Mover>();
  Node& target = root.AddChild("Target");
  Node& begin = Mark("begin", {0, 0});
  Node& middle = Mark("middle", {5, 8});
  Node& end = Mark("end", {10, 0});
  int answers = 0;
  Action done = [this] { ++answers; };
};

TEST_F(SimpleTransformerTest, ChangesTheChosenPartsAlongTheCurve) {
  // The end mark has x 10, angle 90 and scale 3. At half time "over" gives 1.2: clamped it stops
  // at x 10, unclamped it reaches 12, though both finish on 10. The extra bit 8 is ignored beside
  // Rotation.
  const struct {
    int option;
    const char* curve;
    bool clamped;
    Vec3 halfway;  // x, angle, scale
  } cases[] = {
      {Mover::Position | Mover::Scale, "even", true, {5, 0, 2}},
      {Mover::Rotation | 8, "even", true, {0, 45, 1}},
      {Mover::Position, "over", true, {10, 0, 1}},
      {Mover::Position, "over", false, {12, 0, 1}},
  };
  for (const auto& each : cases) {
    answers = 0;
    // Change starts from where the target is, so the previous case has to be undone first.
    mover.ChangeImmediate(&target, 7, "begin");
    mover.Change(&target, each.option, 1, "end", each.curve, done, each.clamped);
    RunSeconds(0.5);
    EXPECT_THAT(Vec3(target.Position().x, target.Angle(), target.Scale().x), IsNear(each.halfway));
    RunSeconds(0.6);
    EXPECT_EQ(target.Position().x, each.option & Mover::Position ? 10 : 0);
    EXPECT_EQ(answers, 1);
  }
}

TEST_F(SimpleTransformerTest, ARefusedOrInstantChangeAnswersInsideTheCall) {
  mover.Change(nullptr, 1, 1, "end", "even", done);
  mover.Change(&target, 1, 1, "nowhere", "end", "", done);
  // Bit 8 alone selects no part and is refused, unlike 8 joined with Rotation.
  mover.Change(&target, 8, 1, "end", "even", done);
  mover.ChangePositionBezier(&target, {}, 1, "nowhere", "end", "even", done);
  for (const char* error : {"Change] 타겟을", "Change] 커브 정보의 키가 없습니다.", "option: 8",
                            "ChangeBezier] 중간 정보를 찾을 수 없습니다. key: nowhere"}) {
    EXPECT_TRUE(TakeError(error)) << error;
  }
  // With no duration the target jumps to the mark. Together with the four refusals that makes five
  // answers, and no frame has run.
  mover.Change(&target, 1, 0, "end", "even", done);
  EXPECT_EQ(answers, 5);
  EXPECT_EQ(target.Position(), Vec2(10, 0));
}

TEST_F(SimpleTransformerTest, AChangeFollowsItsMarkAndAFlightDoesNot) {
  Node& bird = root.AddChild("Bird");
  mover.Change(&target, 1, 1, "begin", "end", "even", done);
  mover.ChangePositionBezier(&bird, Mover::EUpdateOption::FixedUpdate, 1, "middle", "end", "even",
                             done);
  // The change reads its mark as it goes, so halfway to 20 is 10. The flight keeps the old end: at
  // half time its curve is at 0.5 * (5, 8) + 0.25 * (10, 0) = (5, 4).
  end.SetPosition({20, 0});
  RunSeconds(0.5);
  EXPECT_THAT(target.Position(), IsNear(Vec2(10, 0)));
  EXPECT_LT(Distance(bird.Position(), {5, 4}), 0.25f);
  // The flight still lands, while the change whose mark is gone gives no answer.
  end.Destroy();
  RunSeconds(1);
  EXPECT_EQ(bird.Position(), Vec2(10, 0));
  EXPECT_EQ(answers, 1);
}

TEST_F(SimpleTransformerTest, AShakeShrinksInTheLevelPlaneAndComesHome) {
  mover.Shake(&target, 2, 4, 1);
  // Each radius is about three quarters of the one before: 0.75 * 0.75 = 0.5625.
  for (const float radius : {1.f, 0.75f, 0.5625f, 0.42f}) {
    RunSeconds(0.5);
    EXPECT_NEAR(glm::length(target.Position3D()), radius, 0.1f);
    EXPECT_EQ(target.Position3D().y, 0);
  }
  RunSeconds(0.7);
  EXPECT_EQ(target.Position3D(), Vec3(0));
}

TEST_F(SimpleTransformerTest, ReadsItsMarksOnce) {
  const auto turn = [](float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
  };
  // The turns combine in the order Y, X, Z. Angles are reported from 0 to 360, so -30 reads as
  // 330.
  middle.SetRotation(turn(200, {0, 1, 0}) * turn(-30, {1, 0, 0}) * turn(10, {0, 0, 1}));
  EXPECT_THAT(mover.GetRotation("middle"), IsNear(Vec3(330, 200, 10)));
  // Added after GetRotation has read the marks, so it is not found and its scale comes back as
  // zero.
  Mark("late", {1, 1});
  EXPECT_EQ(mover.GetScale("late"), Vec3(0));
}

}  // namespace
