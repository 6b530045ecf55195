/*
 * These tests put a walker, a path finder and one table into the scene root, and step the game to
 * see where the walker gets to and how often it reports arrival. The finder knows the floor only
 * after `Scan`, so a test that leaves the scan out has no path at all.
 */
#include "characters/walker.h"

#include "engine/paths/path_finder.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace {

class WalkerTest : public GameTest {
 protected:
  WalkerTest() {
    finder.bounds = {-10, -10, 20, 20};
    Scenes::Root().AddChild("Table").Add<PathObstacle>(kTable);
  }

  // The straight line from (0, 0) to (6, 0) runs through this table, so a walk between them needs
  // a detour.
  static constexpr Rect kTable{2, -2, 2, 4};
  PathFinder& finder = Scenes::Root().AddChild("Floor").Add<PathFinder>();
  Node& node = Scenes::Root().AddChild("Fox");
  Walker& walker = node.Add<Walker>();
  int arrivals = 0;
  const Action arrive = [this] { ++arrivals; };
};

TEST_F(WalkerTest, GoesAroundFurnitureAtItsOwnSpeed) {
  finder.Scan();
  walker.multiMoveSpeed = 1.2f;
  walker.MoveTo({6, 0}, arrive);
  RunSeconds(1);
  EXPECT_NEAR(Distance(node.Position(), {0, 0}), 1.8f, 0.1f);

  // Shrunk by 0.15 on each side, so brushing the table's edge is allowed. The run below also stops
  // on entering this core, and the arrival count then shows which of the two ended it.
  const Rect core = Rect::Around(kTable.Center(), kTable.Size() - Vec2(0.3f));
  EXPECT_TRUE(RunUntil([&] { return arrivals > 0 || core.Contains(node.Position()); }));
  EXPECT_EQ(arrivals, 1);
  EXPECT_LT(Distance(node.Position(), {6, 0}), 0.32f);
}

TEST_F(WalkerTest, ArrivesOnTheSpotWhenThereIsNoWay) {
  walker.MoveTo({6, 0}, arrive);
  Step(2);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(node.Position(), Vec2(0, 0));
}

TEST_F(WalkerTest, OnlyTheLatestWalkCallsBackAndOnlyOnArrival) {
  finder.Scan();
  // Over these frames the first walk is under way, on its last step, and done.
  for (int frames = 20; frames < 40; ++frames) {
    node.SetPosition({0, 0});
    walker.MoveTo({0, 1});
    Step(frames);
    arrivals = 0;
    walker.MoveTo({-2, 0}, [&] {
      EXPECT_LT(node.Position().x, -1.6f);
      ++arrivals;
    });
    RunSeconds(3);
    EXPECT_EQ(arrivals, 1);
  }

  walker.MoveTo({-8, 0}, [] { ADD_FAILURE() << "the replaced walk arrived"; });
  Step(10);
  const Vec2 here = node.Position();
  // A goal this close is reached within the call itself, without a step: the count goes from the
  // loop's 1 to 2.
  walker.MoveTo(here + Vec2(0.4f, 0), arrive);
  EXPECT_EQ(arrivals, 2);
  RunSeconds(6);
  EXPECT_EQ(node.Position(), here);
}

}  // namespace
