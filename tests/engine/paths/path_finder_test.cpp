/*
 * Checks path finding on a grid laid over a room with rectangular obstacles, first by calling the
 * grid directly and then through scene components. The grid tests judge the waypoints by their
 * ends, number, length and contact with obstacles. The scene test scans the obstacles first, then
 * sends requests through a seeker and steps the runtime for the answers.
 */
#include "engine/paths/path_finder.h"

#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace {

constexpr Rect kRoom{0, 0, 10, 10};
// The room has 50 by 50 cells, with centres at 0.1, 0.3 and so on, which is where snapped ends
// land.
constexpr float kCell = 0.2f;

float LengthOf(const Path& path) {
  float length = 0;
  for (size_t i = 1; i < path.waypoints.size(); ++i) {
    length += Distance(path.waypoints[i - 1], path.waypoints[i]);
  }
  return length;
}

// Samples each leg at 500 steps, so a very short cut through a corner could slip between two
// samples.
bool Crosses(const Path& path, Rect area) {
  for (size_t i = 1; i < path.waypoints.size(); ++i) {
    for (float t = 0; t <= 1; t += 0.002f) {
      if (area.Contains(Lerp(path.waypoints[i - 1], path.waypoints[i], t))) return true;
    }
  }
  return false;
}

TEST(PathGridTest, GoesStraightWhereItCanAndRoundWhereItMust) {
  const Rect wall{4, 0, 2, 8};
  const PathGrid grid(kRoom, kCell, {wall}, 0.15f);
  EXPECT_EQ(grid.FindPath({1, 1}, {3.33f, 7}).waypoints, (std::vector<Vec2>{{1, 1}, {3.33f, 7}}));

  const Path round = grid.FindPath({1, 1}, {9, 1});
  ASSERT_FALSE(round.error);
  EXPECT_EQ(round.waypoints.back(), Vec2(9, 1));
  EXPECT_FALSE(Crosses(round, wall));
  EXPECT_LE(round.waypoints.size(), 5u);
  // The shortest way goes over the wall's top corners (4, 8) and (6, 8), about 17.2 long. The path
  // may exceed it by 8 percent.
  const float tautString = 2 * Distance({1, 1}, {4, 8}) + wall.width;
  EXPECT_LT(LengthOf(round), tautString * 1.08f);
}

TEST(PathGridTest, EndsOnFurnitureSnapToACellThatCanBeReached) {
  // A counter with a free but closed-off strip behind it.
  const PathGrid grid(kRoom, kCell, {{0, 7, 10, 2}});
  // The nearest free cell, at y 9.1, is in the closed strip, so the end must go to y 6.9 on the
  // side of the other end.
  const Vec2 onCounter(5.1f, 8.8f);
  EXPECT_LT(Distance(grid.FindPath({1, 1}, onCounter).waypoints.back(), {5.1f, 6.9f}), 0.01f);
  EXPECT_LT(Distance(grid.FindPath(onCounter, {1, 1}).waypoints.front(), {5.1f, 6.9f}), 0.01f);
  EXPECT_LT(Distance(grid.FindPath({1, 1}, {-5, 1.1f}).waypoints.back(), {0.1f, 1.1f}), 0.01f);
  // This goal is free itself, so it is not moved and has no way in.
  EXPECT_TRUE(grid.FindPath({1, 1}, {5, 9.5f}).error);
}

TEST(PathGridTest, NeverSlipsBetweenTouchingCorners) {
  // The two blocks meet at (5, 5), so the free quarters touch in that one point.
  const PathGrid grid(kRoom, kCell, {{0, 5, 5, 5}, {5, 0, 5, 5}});
  EXPECT_TRUE(grid.FindPath({1, 1}, {9, 9}).error);
}

using SeekerTest = GameTest;

TEST_F(SeekerTest, AnswersLaterAndOnlyTheLatestRequest) {
  auto& finder = Scenes::Root().AddChild("Paths").Add<PathFinder>();
  Node& table = Scenes::Root().AddChild("Table", {5, 5});
  table.Add<PathObstacle>(Rect::Around({0, 0}, {2, 2}));
  // A hidden table still blocks its cells.
  table.SetActive(false);
  finder.bounds = kRoom;
  finder.Scan();
  EXPECT_FALSE(finder.Grid().IsWalkable({5, 5}));

  auto& seeker = Scenes::Root().AddChild("Walker").Add<Seeker>();
  std::vector<Vec2> goals;
  const auto note = [&](const Path& path) { goals.push_back(path.waypoints.back()); };
  seeker.StartPath({1, 1}, {2, 2}, note);
  // This replaces the request before it, which is then not answered at all.
  seeker.StartPath({1, 1}, {9, 9}, note);
  EXPECT_TRUE(goals.empty());
  Step();

  seeker.StartPath({1, 1}, {3, 3}, note);
  seeker.CancelCurrentPathRequest();
  Step();

  seeker.GetNode().Destroy();
  // Asks after the seeker's node was told to go. The two steps leave time for an answer that must
  // not come.
  Runtime::Current().Post([&] { seeker.StartPath({1, 1}, {3, 1}, note); });
  Step(2);
  EXPECT_EQ(goals, (std::vector<Vec2>{{9, 9}}));
}

}  // namespace
