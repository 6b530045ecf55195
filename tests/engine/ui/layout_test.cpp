/*
 * Builds small trees of rectangles and compares where they land with numbers worked out by hand.
 * Coordinates start at the bottom left and y grows upward. Many checks read a rectangle right
 * after a change without running a frame, so a read itself has to bring pending layout up to date.
 * The last test guards the other side: layout must not measure again when nothing relevant
 * changed.
 */
#include "engine/ui/layout.h"

#include "engine/graphics/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace {

using LayoutTest = UiTest;

/// Counts how often layout asks for its size.
struct Measured : Graphic {
  void Draw(const Paint&) override {}
  // The size is constant, so only the number of calls can differ between checks.
  Vec2 PreferredSize(float) const override {
    ++asked;
    return {10, 10};
  }
  // Mutable because measuring is a const operation.
  mutable int asked = 0;
};

TEST_F(LayoutTest, AnchorsFollowTheParentThroughPlainNodes) {
  RectTransform& window = Box(canvas, "Window", {20, 30, 100, 100});
  // This node has no rectangle of its own, so its children anchor to the window above it.
  Node& holder = window.GetNode().AddChild("Holder");
  // The insets are left, top, right and bottom: 150 - 1 - 3 gives the width of 146, and the lower
  // edge is 30 + 4.
  RectTransform& body = AddRect(holder, "Body").Fill({1, 2, 3, 4});
  RectTransform& footer = AddRect(holder, "Footer").Dock(Edge::bottom, 10, 5);
  RectTransform& close = AddRect(holder, "Close").At(Anchor::topRight, {-5, -5}).SetSize({8, 8});

  // Resizing after the children are placed shows that they follow their anchors rather than keep
  // the first result.
  window.SetSize({150, 120});
  EXPECT_THAT(body.ScreenRect(), IsRect(21, 34, 146, 114));
  EXPECT_THAT(footer.ScreenRect(), IsRect(25, 35, 140, 10));
  // The window's top right is (170, 150), and the offset moves it to (165, 145). The pivot lies in
  // the same corner, so the 8 x 8 box extends left and down from there.
  EXPECT_THAT(close.ScreenRect(), IsRect(157, 137, 8, 8));
  EXPECT_EQ(close.GetNode().Position(), Vec2(165, 145));
}

TEST_F(LayoutTest, MovingTheNodeMovesTheAnchoredPosition) {
  RectTransform& parent = Box(canvas, "Parent", {0, 0, 100, 100});
  RectTransform& coin = AddRect(parent.GetNode(), "Coin").At(Anchor::topRight).SetSize({10, 10});
  TweenMove(coin.GetNode(), {70, 40}, 0.1f);
  Frames(10);
  // The tween moves the plain node, and the anchored position is derived back from it: (70, 40)
  // less the corner (100, 100).
  EXPECT_EQ(coin.AnchoredPosition(), Vec2(-30, -60));

  parent.SetWidth(150);
  // The derived offset has to survive a resize: 150 - 30 gives 120. Had only the node moved, the
  // coin would jump back to its old offset.
  EXPECT_EQ(coin.GetNode().Position(), Vec2(120, 40));
}

TEST_F(LayoutTest, CameraCanvasStaysOnTheScreenAndWorldCanvasInTheWorld) {
  auto& camera = root.AddChild("Camera").Add<Camera>();
  // Half the screen's height is 1 world unit, so 200 pixels show 2 units, 100 pixels each.
  camera.orthographicSize = 1;
  RectTransform& pinned = Box(AddCanvas(root, "A", CanvasKind::camera), "Pinned", {10, 10, 20, 20});
  Node& bubble = AddCanvas(root, "B", CanvasKind::world).SetPosition({0.5f, 0});
  RectTransform& standing = AddRect(bubble, "Standing").SetSize({40, 40});
  // The bubble is half a unit right of the centre, at pixel 150, and the 40-pixel box is centred
  // on it.
  EXPECT_THAT(standing.ScreenRect(), IsRect(130, 80, 40, 40));

  camera.GetNode().SetPosition({0.5f, 0});
  camera.orthographicSize = 2;
  EXPECT_THAT(pinned.ScreenRect(), IsRect(10, 10, 20, 20));
  // At size 2 a unit takes 50 pixels, so the box halves to 20. The camera now looks straight at
  // the bubble, which puts it in the middle; the pinned box above ignores both changes.
  EXPECT_THAT(standing.ScreenRect(), IsRect(90, 90, 20, 20));
}

TEST_F(LayoutTest, ColumnSkipsHiddenChildrenAndIsSettledByAnyRead) {
  RectTransform& list = AddRect(canvas, "List").Dock(Edge::top, 0);
  list.Add<VerticalLayout>(10).SetPadding(5).StretchChildren();
  list.Add<SizeFitter>(Fit::height);
  // An ignored child takes neither room nor a gap, so the height below counts two rows only.
  AddRect(list.GetNode(), "Back").Add<LayoutElement>().Ignore();
  RectTransform& first = AddRect(list.GetNode(), "First").SetHeight(20);
  RectTransform& second = AddRect(list.GetNode(), "Second").SetHeight(30);
  EXPECT_THAT(second.ScreenRect(), IsRect(5, 135, 190, 30));
  // The height is 5 + 20 + 10 + 30 + 5. The list hangs from the top, so its lower edge is at 130.
  EXPECT_EQ(list.Size().y, 70);

  first.SetActive(false);
  // With the first row hidden its gap goes too. The second row now spans 165 to 195, and its
  // middle is at 180.
  EXPECT_EQ(second.GetNode().Position(), Vec2(100, 180));

  // Changes made while the canvas is off must not be lost, and the read below has to settle them
  // although nothing is drawn.
  canvas.SetActive(false);
  first.SetActive(true);
  // Index 2 is behind the ignored child and the second row, so the first row moves to the bottom.
  first.GetNode().SetSiblingIndex(2);
  EXPECT_THAT(first.ScreenRect(), IsRect(5, 135, 190, 20));

  canvas.SetActive(true);
  second.GetNode().Destroy();
  Frames(1);
  EXPECT_EQ(list.Size().y, 30);
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatARowHasLeft) {
  RectTransform& frame = Box(canvas, "Frame", {0, 0, 200, 40});
  Node& row = AddRect(frame.GetNode(), "Row").Add<HorizontalLayout>(10).GetNode();
  AddRect(row, "Icon").SetSize({30, 20});
  AddRect(row, "Name").SetHeight(20).Add<LayoutElement>().Flexible(2);
  auto& value = AddRect(row, "Value").SetHeight(10).Add<LayoutElement>().Flexible().RectTr();
  // The icon and two gaps take 50 of 200. The remaining 150 is shared 2 to 1, so the value gets 50
  // and starts at 30 + 10 + 100 + 10.
  EXPECT_THAT(value.ScreenRect(), IsRect(150, 15, 50, 10));

  frame.SetWidth(110);
  // Now 60 is left and the shares are 40 and 20.
  EXPECT_THAT(value.ScreenRect(), IsRect(90, 15, 20, 10));
}

TEST_F(LayoutTest, GridTakesAsManyColumnsAsFit) {
  RectTransform& grid = AddRect(canvas, "Grid").Dock(Edge::top, 0);
  grid.Add<GridLayout>(Vec2(50, 20), Vec2(10, 5));
  grid.Add<SizeFitter>(Fit::height);
  // An empty grid has no height, not even a gap.
  EXPECT_EQ(grid.Size().y, 0);
  for (int cell = 0; cell < 4; ++cell) AddRect(grid.GetNode(), "Cell");
  // Three columns need 170 of the 200 pixels and a fourth would need 230. The block of three is
  // centred and starts at 15, so the second column is at 75. The unfilled last row keeps to those
  // columns.
  EXPECT_THAT(AddRect(grid.GetNode(), "Fifth").ScreenRect(), IsRect(75, 155, 50, 20));
  EXPECT_EQ(grid.Size().y, 45);
}

TEST_F(LayoutTest, BubbleGrowsWithItsTextAndWrapsAtItsLargestWidth) {
  RectTransform& bubble = AddRect(canvas, "Bubble");
  bubble.Add<VerticalLayout>().SetPadding(10);
  bubble.Add<SizeFitter>();
  auto& label = AddRect(bubble.GetNode(), "Text").Add<Label>("Hi you", TextStyle{.size = 20});
  // The second pair is the largest size. Its 0 leaves the height free, so text past 120 pixels
  // wraps and grows downward.
  label.RectTr().Add<SizeFitter>(Fit::both, Vec2(0, 0), Vec2(120, 0));
  const Vec2 oneLine = bubble.Size();
  // Asked with a width of 0, the label gives its size on one line. The padding adds 10 on each
  // side.
  EXPECT_EQ(oneLine, label.PreferredSize(0) + 20.f);
  EXPECT_FALSE(label.Overflows());

  label.SetText("Warm bread is on the counter");
  EXPECT_EQ(bubble.Size().x, 140);
  EXPECT_GT(bubble.Size().y, oneLine.y + 20);
  EXPECT_FALSE(label.Overflows());

  label.SetText("Hi you");
  // The short text must give back the first size exactly, so no width or height left from the
  // wrapped text may take part.
  EXPECT_EQ(bubble.Size(), oneLine);
}

TEST_F(LayoutTest, NothingIsMeasuredWhileHiddenOrUnchanged) {
  Node& list = AddRect(canvas, "List").Add<VerticalLayout>().GetNode();
  auto& measured = AddRect(list, "Row").Add<Measured>();
  measured.RectTr().Add<SizeFitter>();
  // Runs a frame and places the items, then returns the count and resets it, so each call reports
  // its own frame only.
  const auto askedInAFrame = [&] {
    Frames(1);
    canvas.Get<Canvas>()->PlaceItems();
    return std::exchange(measured.asked, 0);
  };
  list.SetActive(false);
  EXPECT_EQ(askedInAFrame(), 0);
  list.SetActive(true);
  EXPECT_GT(askedInAFrame(), 0);
  // Moving the list changes where things are but not how large they are, so no size may be asked
  // for.
  list.SetLocalPosition({5, 5});
  EXPECT_EQ(askedInAFrame(), 0);
}

}  // namespace
