/*
 * Puts the small UI widgets on a test canvas and checks offsets, rectangles, scales and pixel
 * colours. A test adds its widget, queues pointer events at the middle of the screen on the shared
 * Input, and steps frames so that they take effect. The pager tests share one builder and one drag
 * gesture; the picture tests tell by colour which quarter of one sprite is showing.
 */
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "framework/util/transform_extensions.h"
#include "framework/util/ui_behaviour_extensions.h"
#include "framework/widgets/fast_button.h"
#include "framework/widgets/safe_area.h"
#include "framework/widgets/scroll_auto_reset.h"
#include "framework/widgets/snap_scroll_view.h"
#include "framework/widgets/ui_particle.h"
#include "framework/widgets/ui_simple_rect_match_scaler.h"
#include "framework/widgets/ui_simple_rotation.h"
#include "toolbox_test.h"

namespace {

using namespace Quillbark::UI;
using namespace Quillbark::Util::TransformExtensions;
using namespace Quillbark::Util::UIBehaviourExtensions;
using Quillbark::UI::Util::SafeAreaFitter;
using Quillbark::UI::Util::UIParticle;
using testing::ElementsAre;

constexpr Vec2 kMiddle{540, 960};
constexpr unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

/// Red and green below, blue and white above.
Sprite Quarters() {
  // Rows run from the top down. Pixel 528 gives 528 / 512 * 2 + 528 % 32 / 16 = 3, green, in the
  // lower right quarter.
  Bitmap bitmap(32, 32);
  for (int i = 0; i < 32 * 32; ++i) {
    bitmap.pixels[i] =
        0xFF000000 | std::array{kBlue, kWhite, kRed, kGreen}[i / 512 * 2 + i % 32 / 16];
  }
  return Sprite::FromPixels(bitmap);
}

class WidgetsTest : public ToolboxTest {
 protected:
  /// Pages in a window 600 wide.
  SnapScrollView& AddPager(int pages, float width = 400, float spacing = 20) {
    // The side padding centres the first and last pages at the ends of the scroll range. Five
    // pages of 400 with gaps of 20 make 100 + 2000 + 80 + 100 = 2280; less the window's 600 that
    // is 1680, four steps of 420.
    auto& pager = Box(canvas, "Pager", {600, 400}).Add<SnapScrollView>();
    pager.HLG_Contents = &pager.Content().Add<HorizontalLayout>(spacing);
    pager.HLG_Contents->SetPadding({(600 - width) / 2, 0});
    pager.Content().Add<SizeFitter>(Fit::width);
    for (int i = 0; i < pages; ++i)
      pager.RTF_Item = &Box(pager.Content().GetNode(), "Page", {width, 300});
    pager.Init();
    pager.ResetItemNormals();
    return pager;
  }

  // Moves the pointer in ten equal steps, then holds it still for restFrames. With none, the pager
  // is let go in motion and coasts.
  void Drag(float distance, int restFrames, double thenSec = 3) {
    input.QueuePress(kMiddle);
    for (float frame = 1; frame <= 10; ++frame) {
      Step();
      input.QueueMove(kMiddle + Vec2(distance * frame / 10, 0));
    }
    // The extra frame delivers the tenth move, queued after the loop's last step.
    Step(1 + restFrames);
    input.QueueRelease(input.PointerPosition());
    RunSeconds(thenSec);
  }

  void Tap() {
    input.QueuePress(kMiddle);
    input.QueueRelease(kMiddle);
    Step(2);
  }

  Input& input = Input::Instance();
};

TEST_F(WidgetsTest, APagerComesToRestOnAPageOnceAfterEachDrag) {
  SnapScrollView& pager = AddPager(5);
  std::vector<int> pages;
  int rests = 0;
  pager.OnChangeItemIndexEvent.Connect(host, [&](int page) { pages.push_back(page); });
  pager.OnEndedScrollEvent.Connect(host, [&] { ++rests; });

  // Let go at rest at 300 / 420 = 0.71 of a step, the pager settles on the nearest page, 1.
  Drag(-300, /*restFrames=*/30);
  EXPECT_NEAR(pager.Offset(), 420, 0.01);
  // The drag itself reaches 420 + 300 = 720, nearest to page 2; the speed at release carries it on
  // to page 3.
  Drag(-300, /*restFrames=*/0);
  EXPECT_NEAR(pager.Offset(), 3 * 420, 0.01);
  pager.DragLock = true;
  Drag(300, 0);
  pager.GoItemPos(0, /*immediate=*/false);
  RunSeconds(1);
  EXPECT_EQ(pager.Offset(), 0);
  pager.GoItemPos(4);
  // Pages run from 0 to 4, so this request leaves the pager on page 4 and adds no page event.
  pager.GoItemPos(5);
  RunSeconds(1);
  EXPECT_EQ(pager.NormalizedPosition(), 1);
  EXPECT_THAT(pages, ElementsAre(1, 3, 0, 4));
  // The two unlocked drags count as ended scrolls; moves by GoItemPos raise the page event alone.
  EXPECT_EQ(rests, 2);
}

TEST_F(WidgetsTest, APagerThatIsTappedAsItCoastsStillEndsOnAPage) {
  SnapScrollView& pager = AddPager(5);
  Drag(-300, /*restFrames=*/0, /*thenSec=*/0.15);
  // The tap has to meet a pager in motion, or the test would say nothing about coasting.
  ASSERT_NE(pager.Velocity().x, 0);
  Tap();
  RunSeconds(1);
  EXPECT_NEAR(pager.Offset(), 420, 0.01);
}

TEST_F(WidgetsTest, APagersListenerMayTurnASnapToAnotherPage) {
  SnapScrollView& pager = AddPager(5);
  // GoItemPos raises this event too, so the listener may be entered again from its own call, and
  // that chain has to end.
  pager.OnChangeItemIndexEvent.Connect(host, [&](int) { pager.GoItemPos(3); });
  Drag(-300, /*restFrames=*/30);
  EXPECT_NEAR(pager.Offset(), 3 * 420, 0.01);
}

TEST_F(WidgetsTest, APagerCountsItsPagesWhateverTheLayout) {
  // In the last two cases a step from page to page is zero, 400 - 400 and 0 + 0, which cannot
  // divide the content, so the count stays at 1.
  const struct {
    int pages;
    float width, spacing;
    int counted;
  } cases[] = {{3, 400, 20, 3}, {3, 600, 0, 3}, {1, 400, 20, 1}, {3, 400, -400, 1}, {3, 0, 0, 1}};
  for (const auto& each : cases) {
    EXPECT_EQ(AddPager(each.pages, each.width, each.spacing).TotalItemCount(), each.counted);
  }
  auto& bare = Box(canvas, "Bare", {600, 400}).Add<SnapScrollView>();
  bare.Init();
  Drag(-100, 30);
  EXPECT_EQ(bare.Offset(), 0);
}

TEST_F(WidgetsTest, AFastButtonFiresOnThePressAtMostTwiceASecond) {
  int fired = 0;
  // The first tap meets a disabled button, yet half a second later one counts with no call to
  // enable it. The tap after another 0.3 seconds is too early but does not restart the wait, as
  // 0.2 more is enough.
  Box(canvas, "Fast", {200, 200}).Add<FastButton>([&] { ++fired; }).SetInteractable(false);
  for (const auto& [pause, total] : {std::pair(0.0, 0), {0.5, 1}, {0.3, 1}, {0.2, 2}}) {
    RunSeconds(pause);
    Tap();
    EXPECT_EQ(fired, total);
  }
  const auto& toggle = Box(canvas, "Toggle", {200, 200}).Add<Toggle>();
  Tap();
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(WidgetsTest, SmallWidgetsScaleSpinAndRewind) {
  using enum UISimpleRectMatchScaler::EMatchMode;
  // On a canvas of 1080 by 1920, Expand takes the smaller ratio: 1080 / 1200 = 0.9, then 1920 /
  // 2400 = 0.8. Height uses 1920 / 960 = 2 alone, and a width of zero leaves the scale at 1.
  for (const auto& [mode, size, scale] : {std::tuple(Expand, Vec2(1200, 1900), 0.9f),
                                          {Expand, {1200, 2400}, 0.8f},
                                          {Height, {1200, 960}, 2},
                                          {Width, {0, 960}, 1}}) {
    const Node& node = Box(canvas, "Fitted", size).Add<UISimpleRectMatchScaler>(mode).GetNode();
    Step();
    EXPECT_FLOAT_EQ(node.Scale().x, scale);
  }

  const Node& spinner = Box(canvas, "Spinner", {9, 9}).Add<UISimpleRotation>(-90).GetNode();
  RunSeconds(0.5);
  // The remainder folds the angle into -180 to 180, so 315 also reads as -45.
  EXPECT_NEAR(std::remainder(spinner.Angle(), 360), -45, 0.1);

  auto& list = Box(canvas, "List", {100, 100}).Add<ScrollView>();
  list.Content().SetHeight(500).GetNode().Parent()->Add<ScrollAutoReset>();
  list.SetOffset(200);
  list.SetActive(false);
  list.SetActive(true);
  EXPECT_EQ(list.Offset(), 0);
}

TEST_F(WidgetsTest, OnlyTheFitterFollowsAChangingSafeArea) {
  Screen::SetSafeArea({108, 96, 864, 1632});
  const RectTransform& once = AddRect(canvas, "Once").Add<SafeArea>().RectTr();
  const RectTransform& fitted = AddRect(canvas, "Fitted").Add<SafeAreaFitter>().RectTr();
  // The fitter takes the area's height but keeps the full width. SafeArea takes both, hence its
  // corner at 108 + 864 = 972 and 96 + 1632 = 1728.
  EXPECT_THAT(fitted.Size(), IsNear(Vec2(1080, 1632)));
  Screen::SetSafeArea({0, 0, 1000, 1800});
  Step();
  EXPECT_THAT(fitted.ScreenRect().Max(), IsNear(Vec2(1080, 1800)));
  EXPECT_THAT(once.ScreenRect().Max(), IsNear(Vec2(972, 1728)));
}

TEST_F(WidgetsTest, UiParticlesFlipThroughTheirSheetAndStayInTheirSpace) {
  UIParticle* particles = nullptr;
  {
    const BuildScope scope;
    RectTransform& rect = Box(canvas, "Sparks", {0, 0});
    rect.Add<ParticleSystem>(
        ParticleStyle{.sprites = {Quarters()}, .burst = 1, .speed = {0}, .fadeShare = 0});
    particles = &rect.Add<UIParticle>();
    particles->textureSheet = UIParticle::TextureSheet{.tilesAcross = 2, .tilesDown = 2};
    particles->simulationSpace = UIParticle::SimulationSpace::world;
  }
  particles->Replay();
  // In world space the particle stays behind at the middle, where the pixels are read; one that
  // followed would be missed.
  particles->RectTr().SetAnchoredPosition({300, 0});
  // Frames start at the lower left tile, run along the row and then go up. The last read, at 1.1
  // seconds, comes after the particle has gone.
  for (const unsigned frame : {kRed, kGreen, kBlue, kWhite, 0u}) {
    RunSeconds(0.22);
    EXPECT_EQ(RgbAt(Screen::ReadPixels(), 540, 960), frame);
  }
  const UIParticle::TextureSheet row{
      .tilesAcross = 4, .tilesDown = 2, .singleRow = 1, .cycleCount = 2};
  // Two cycles turn 0.7 into 1.4, and the remaining 0.4 * 4 = 1.6 picks tile 1, whose left edge is
  // 1 / 4. Row 1 of two starts at 0.5.
  EXPECT_EQ(row.UvOf(row.FrameAt(0.7f)), (Rect{0.25f, 0.5f, 0.25f, 0.5f}));
}

TEST_F(WidgetsTest, UiParticlesFallAlikeOnEveryKindOfCanvas) {
  for (const CanvasKind kind : {CanvasKind::overlay, CanvasKind::camera, CanvasKind::world}) {
    Node& surface = AddCanvas(root, "Surface", kind);
    {
      const BuildScope scope;
      RectTransform& rect = Box(surface, "Drop", {0, 0});
      rect.Add<ParticleSystem>(ParticleStyle{.sprites = {Quarters()},
                                             .burst = 1,
                                             .speed = {0},
                                             .gravity = {0, -800},
                                             .size = {100}})
          .Play();
      rect.Add<UIParticle>().simulationSpace = UIParticle::SimulationSpace::world;
    }
    RunSeconds(0.5);
    // The drop falls 800 * 0.5 * 0.5 / 2 = 100; 25 more to the left and down is the middle of the
    // picture's red quarter.
    EXPECT_EQ(RgbAt(Screen::ReadPixels(), 515, 960 - 100 - 25), kRed) << static_cast<int>(kind);
    surface.SetActive(false);
  }
}

TEST_F(WidgetsTest, APictureKeepsItsAspectInAMinimumOrMaximumBox) {
  // Covering scales by the larger ratio but not below 1, fitting by the smaller but not above 1.
  // For 200 by 50 in a box of 100 the ratios are 0.5 and 2, giving 400 by 100 and 100 by 25.
  const struct {
    glm::ivec2 native;
    Vec2 box, covering, fitting;
  } cases[] = {
      {{50, 100}, {100, 100}, {100, 200}, {50, 100}},
      {{200, 50}, {100, 100}, {400, 100}, {100, 25}},
      {{150, 150}, {100, 100}, {150, 150}, {100, 100}},
      {{100, 200}, {0, 300}, {150, 300}, {0, 0}},
  };
  for (const auto& each : cases) {
    auto& image =
        AddRect(canvas, "Picture").Add<Image>(Sprite::FromPixels({each.native.x, each.native.y}));
    SetNativeOrMinSize(image, each.box);
    EXPECT_THAT(image.RectTr().Size(), IsNear(each.covering));
    SetNativeOrMaxSize(image, each.box);
    EXPECT_THAT(image.RectTr().Size(), IsNear(each.fitting));
  }
}

TEST_F(WidgetsTest, PresetsFillMirrorAndAnchor) {
  auto& mask = Box(canvas, "Mask", {200, 100}).Add<Mask>();
  // The numbers are what is cut off at the left, bottom, right and top. A quarter of 200 by 100
  // leaves 150 or 75 to cut, and a centred origin splits that in half.
  const std::pair<FillOrigin, std::array<float, 4>> fills[] = {
      {FillOrigin::Left, {0, 0, 150, 0}},          {FillOrigin::Top, {0, 75, 0, 0}},
      {FillOrigin::Horizontal, {75, 0, 75, 0}},    {FillOrigin::LeftCenter, {0, 37.5f, 150, 37.5f}},
      {FillOrigin::CenterBottom, {75, 0, 75, 75}}, {FillOrigin::RightTop, {150, 75, 0, 0}},
  };
  for (const auto& [origin, expected] : fills) {
    SetFill(mask, origin, 0.25f);
    const Padding& made = mask.padding;
    EXPECT_EQ((std::array{made.left, made.bottom, made.right, made.top}), expected);
  }

  auto& raw = Box(canvas, "Raw", {200, 200}).Add<RawImage>(Quarters());
  for (const auto& [type, bottomLeft] : {std::pair(UVType::Normal, kRed),
                                         {UVType::FlipX, kGreen},
                                         {UVType::FlipY, kBlue},
                                         {UVType::FlipXY, kWhite}}) {
    SetUV(raw, type);
    EXPECT_EQ(RgbAt(Screen::ReadPixels(), 490, 910), bottomLeft);
  }

  SetAnchor(raw.RectTr(), AnchorType::TopStretch);
  SetPivot(raw.RectTr(), PivotType::RightTop);
  // Stretching adds the old width to the parent's, 1080 + 200 = 1280. With the pivot at the right
  // edge, the surplus sticks out on the left.
  EXPECT_EQ(raw.RectTr().ScreenRect(), (Rect{-200, 1720, 1280, 200}));
  LookAt_OnlyYAxis(host.GetNode(), Vec3(-2, 9, 0));
  // The target's height of 9 is dropped, so the direction is (-2, 0, 0), normalised.
  EXPECT_THAT(host.GetNode().Rotation() * Vec3(0, 0, 1), IsNear(Vec3(-1, 0, 0)));
}

}  // namespace
