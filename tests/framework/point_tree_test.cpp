/*
 * Checks that a lookup answers from the cell around the point, not with the nearest item in the
 * tree.
 */
#include "framework/quadtree/point_tree.h"

#include "support/game_test.h"

namespace {

using Tree = Quillbark::Util::Quadtree::PointTree<char>;
using PointTreeTest = GameTest;

char Nearby(const Tree& tree, Vec2 pos) {
  char found = '?';
  return tree.TryGetNearby(pos, found) ? found : '-';
}

TEST_F(PointTreeTest, SearchesOnlyTheCellOfThePoint) {
  Tree tree({0, 0}, {8, 8}, 2);
  tree.Add('a', {-0.1f, -1});
  tree.Add('b', {3, -3});
  tree.Add('b', {1, 1});
  tree.Add('c', {-4, -4});
  tree.Add('c', {0, 0});
  tree.Add('d', {5, 0});
  EXPECT_TRUE(TakeError("pos: (5.0, 0.0)"));
  // The area spans -4 to 4. At (0.1, -1) 'a' is only 0.2 away but across the cell border, so 'b'
  // answers. At (-4, -4) the answer is 'a', added before 'c', though 'c' lies on that very point.
  const std::pair<Vec2, char> cases[] = {{{0.1f, -1}, 'b'}, {{-4, -4}, 'a'}, {{0, 0}, 'c'},
                                         {{4, 4}, 'b'},     {{-1, 1}, '-'},  {{9, 9}, '-'}};
  for (const auto& [pos, item] : cases)
    EXPECT_EQ(Nearby(tree, pos), item) << pos.x << ", " << pos.y;
  // One Remove drops both points of 'b'.
  tree.Remove('b');
  EXPECT_EQ(std::pair(Nearby(tree, {3, -3}), Nearby(tree, {1, 1})), std::pair('-', '-'));
}

TEST_F(PointTreeTest, ALoneCellTakesAnyPointAndAClearedOrDepthlessTreeNone) {
  for (const int limit : {-1, 0, 1}) {
    Tree tree({0, 0}, {8, 8}, limit);
    // This lies far outside the area, yet a tree with limit 1 keeps it.
    tree.Add('a', {99, 99});
    EXPECT_EQ(Nearby(tree, {0, 0}), limit == 1 ? 'a' : '-');
    tree.Clear();
    tree.Add('a', {0, 0});
    EXPECT_EQ(Nearby(tree, {0, 0}), '-');
  }
}

}  // namespace
