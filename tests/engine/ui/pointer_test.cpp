/*
 * Plays touches and wheel turns through the input queue and checks which buttons fire and how far
 * scroll views move. Queued events take effect only as frames run, so the helpers queue and then
 * step. Each button appends its name to one shared string, which makes a missing, wrong or double
 * tap show up in the same comparison. Scroll tests add a view on top, where a press can turn from
 * a tap into a drag.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_queries.h"
#include "ui_fixture.h"

namespace {

class PointerTest : public UiTest {
 protected:
  // The handler keeps the name as a bare pointer, so pass a literal or something that outlives the
  // button.
  Button& AddButton(Node& parent, const char* name, Rect rect = {0, 0, 100, 100}) {
    return Box(parent, name, rect).Add<Button>([this, name] { tapped += name; });
  }
  /// The names of the buttons that a tap fires.
  std::string Fired(Vec2 point = {50, 50}) {
    Tap(point);
    // Emptying the record here keeps a tap from leaking into the next check.
    return std::exchange(tapped, {});
  }

  std::string tapped;
};

/// A 100-pixel window on 400 pixels of content, with a button at its top.
class ScrollTest : public PointerTest {
 protected:
  ScrollTest() {
    view.Content().SetHeight(400);
    // Content is taller than the window, so a row left at the bottom would start out of view.
    row.RectTr().At(Anchor::top);
  }

  // Must stay declared before the row, whose initializer already uses the view's content.
  ScrollView& view = Box(canvas, "View", {0, 0, 100, 100}).Add<ScrollView>();
  Button& row = AddButton(view.Content().GetNode(), "row");
};

TEST_F(PointerTest, EveryPressAndReleaseGetsItsOwnFrame) {
  // All four events are queued before the first frame runs, so they would merge if a frame took
  // more than one.
  for (int click = 0; click < 2; ++click) {
    input.QueuePress({5, 5});
    input.QueueRelease({5, 5});
  }
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    Frames(1);
    // A question mark would mean a touch held without an event. The fifth frame shows that nothing
    // is left over.
    seen += input.Press() ? 'p' : input.Tap() ? 't' : input.CurrentTouch() ? '?' : '-';
  }
  EXPECT_EQ(seen, "ptpt-");
}

TEST_F(PointerTest, OnlyTheTopTargetIsTapped) {
  AddButton(canvas, "a");
  Node& later = AddButton(canvas.AddChild("Holder"), "b").GetNode();
  // The icon reaches to x 140, past its button's edge at 100. A tap on that part still goes up to
  // the button.
  Box(later, "Icon", {90, 0, 50, 50}).Add<Image>();
  // The caption is drawn over everything, but a label does not take the tap.
  AddRect(canvas, "Caption").Add<Label>("over all");
  EXPECT_EQ(Fired(), "b");
  EXPECT_EQ(Fired({120, 20}), "b");
  // Drawing order decides who is on top: once the holder comes first, the other button covers it.
  later.Parent()->SetSiblingIndex(0);
  EXPECT_EQ(Fired(), "a");

  Node& popup = AddCanvas(root, "Popup", CanvasKind::overlay, 1);
  // A fully transparent image still stops taps, which is how a popup shields what is below it.
  AddRect(popup, "Blocker").Add<Image>(Color::Clear());
  EXPECT_EQ(Fired(), "");
  // Its own canvas of order 2 lifts this button above the popup of order 1, although its parent
  // canvas is below.
  AddButton(canvas, "c").RectTr().Add<Canvas>(CanvasKind::overlay, 2).GetNode().SetName("Raised");
  EXPECT_EQ(Fired(), "c");
  canvas.Find("Raised")->Destroy();
  // From here the popup lets taps through, so only the vanished button explains the empty result
  // of the next tap.
  popup.Add<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(Fired(), "") << "the press began on a button that is gone";
  EXPECT_EQ(Fired(), "a");
}

TEST_F(PointerTest, DisabledButtonsAndBlockedInputFireNothing) {
  AddButton(canvas, "behind");
  Button& button = AddButton(canvas, "a").SetInteractable(false);
  // The disabled button still covers the one behind, so the tap ends there instead of falling
  // through.
  EXPECT_EQ(Fired(), "");
  button.SetInteractable(true);
  auto& group = canvas.Add<CanvasGroup>();
  group.interactable = false;
  EXPECT_EQ(Fired(), "");
  group.interactable = true;
  // The block sits outside the canvas and works by being active, not by covering anything.
  auto& block = root.AddChild("Block").Add<UiInputBlock>();
  EXPECT_EQ(Fired(), "");
  block.SetActive(false);
  EXPECT_EQ(Fired(), "a");
}

TEST_F(PointerTest, APressThatSlidesOffOrIsCancelledIsNoTap) {
  AddButton(canvas, "a");
  AddButton(canvas, "b", {100, 0, 100, 100});
  // The press begins on one button and is lifted on the other, and neither may fire.
  PressAndMove({50, 50}, {150, 50});
  Lift();
  PressAndMove({50, 50}, {50, 50});
  input.QueueCancel();
  Frames(1);
  EXPECT_EQ(tapped, "");

  // Moving 80 pixels within the same button is still a tap, since no scroll view claims the drag.
  PressAndMove({10, 50}, {90, 50});
  Lift();
  EXPECT_EQ(tapped, "a");
}

TEST_F(PointerTest, TheTapThatClosesAWindowIsStillTheUis) {
  Button& close = AddButton(canvas, "old");
  close.OnTap([&, name = std::string("a handler that replaces itself")] {
    // This replaces the handler while it runs, yet the name it owns is read afterwards. The button
    // has to keep the running handler alive until it returns.
    close.OnTap({});
    close.SetActive(false);
    tapped += name;
  });
  EXPECT_EQ(Fired(), "a handler that replaces itself");
  // The button is already inactive, but this frame's tap still counts as the UI's, so game code
  // does not also react to it.
  EXPECT_TRUE(input.Tap() && input.IsPointerOverUI());
  // With the button gone, the same spot belongs to the world.
  Tap({50, 50});
  EXPECT_TRUE(input.Tap() && !input.IsPointerOverUI());
}

TEST_F(PointerTest, QueriesTellWhatIsVisibleAndWhatIsCovered) {
  Node& buy = AddButton(canvas, "buy").GetNode();
  Node& price = AddRect(buy, "Price").Add<Label>("120").GetNode();
  AddButton(canvas, "offScreen", {300, 0, 10, 10});
  // The button at x 300 is outside the screen and is left out. An assertion guards the indexing
  // below.
  ASSERT_EQ(VisibleTappables().size(), 1u);
  EXPECT_EQ(VisibleTappables()[0].text, "120");
  EXPECT_TRUE(VisibleTappables()[0].reachable);
  // The label takes no taps itself, but it belongs to the button that does.
  EXPECT_TRUE(TapReaches(price, {50, 50}));

  AddRect(canvas, "Cover").Add<Image>();
  // Covering makes the button unreachable without removing it from the list. Its label also still
  // counts as visible.
  EXPECT_FALSE(VisibleTappables()[0].reachable);
  EXPECT_FALSE(TapReaches(buy, {50, 50}));
  EXPECT_EQ(VisibleLabels().size(), 1u);
}

TEST_F(ScrollTest, ADragCancelsTheTapAndTheMaskHidesRows) {
  EXPECT_EQ(Fired(), "row");
  // Without inertia the offset stays where the finger left it, which allows exact numbers.
  view.inertia = false;
  PressAndMove({50, 20}, {50, 80});
  Lift();
  EXPECT_EQ(tapped, "");
  EXPECT_NEAR(view.Offset(), 60, 0.01);
  // The position runs from 1 at the top to 0 at the end: 1 - 60 / 300, as 400 pixels of content
  // leave 300 to scroll.
  EXPECT_NEAR(view.NormalizedPosition(), 0.8, 0.001);
  // The row now spans 60 to 160, but the window ends at 100, so its upper part can't be hit.
  EXPECT_EQ(Fired({50, 120}), "");
  EXPECT_EQ(Fired({50, 80}), "row");
}

TEST_F(ScrollTest, AFlingCoastsAndSpringsBackFromTheEnd) {
  float reported = -1;
  view.valueChanged.Connect(view, [&](float position) { reported = position; });
  PressAndMove({50, 10}, {50, 190});
  Lift();
  EXPECT_GT(view.Velocity().y, 500);
  float furthest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    furthest = std::max(furthest, view.Offset());
  }
  // The fling has to run past the end at 300 before the spring pulls it back.
  EXPECT_GT(furthest, 305);
  // Exact equality is meant: the view has to come to rest on the end, not merely close to it.
  EXPECT_EQ(view.Offset(), 300);
  EXPECT_EQ(view.Velocity().y, 0);
  EXPECT_EQ(reported, 0);

  // Content shorter than the window leaves nothing to scroll, so the view returns to the top by
  // itself.
  view.Content().SetHeight(50);
  Frames(60);
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(ScrollTest, WheelAndRevealStayWithinTheContent) {
  input.QueueWheel({50, 50}, -1);
  Frames(60);
  EXPECT_NEAR(view.Offset(), view.wheelStep, 0.01);
  input.QueueWheel({50, 50}, -9);
  Frames(60);
  EXPECT_NEAR(view.Offset(), 300, 0.01);

  row.RectTr().SetAnchoredPosition({0, -120}).SetHeight(40);
  view.Reveal(row.RectTr());
  // The row lies 120 to 160 below the content's top. Coming from further down, the view stops as
  // soon as the row's upper edge shows.
  EXPECT_NEAR(view.Offset(), 120, 0.01);
  view.SetNormalizedPosition(1);
  view.Reveal(row.RectTr());
  // Coming from the top, it moves only until the lower edge shows: 160 - 100.
  EXPECT_NEAR(view.Offset(), 60, 0.01);
}

TEST_F(ScrollTest, NestedViewsEachTakeTheirOwnDirection) {
  auto& shelf = AddRect(row.GetNode(), "Shelf").Add<ScrollView>(Axis::horizontal);
  shelf.Content().SetWidth(300);
  view.inertia = shelf.inertia = false;
  // The drag goes 50 sideways and 5 up. The inner view takes it whole, and the outer one must not
  // drift by the 5.
  PressAndMove({90, 50}, {40, 55});
  Lift();
  PressAndMove({50, 40}, {55, 70});
  Lift();
  EXPECT_NEAR(shelf.Offset(), 50, 0.01);
  EXPECT_NEAR(view.Offset(), 30, 0.01);
}

}  // namespace
