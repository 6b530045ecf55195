/*
 * Builds the developer aids that lie over the game: a cheat panel that drives TestMgr, and a
 * puzzle overlay with a green backdrop and a marker to drag. BuildDeveloperTools adds the manager,
 * then the overlay, then the panel, and stores the parts in the manager's pointers. TestMgr uses
 * those pointers from its Start onwards, so they must be set by then.
 */
#include "services/developer/developer_view.h"

#include "core/hud/hud_layout.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "framework/core/build_setting.h"
#include "services/ads/ad_test_ui.h"
#include "services/developer/debug.h"
#include "services/developer/puzzle_overlay.h"
#include "services/developer/test_mgr.h"
#include "services/photos/capture_mgr.h"
#include "ui_kit/kit.h"

using namespace kit;

namespace {

constexpr Vec2 kCheatSize{300, 92};
constexpr Color kChromaKey = Color::Hex(0x00FF00);
/// Among the puzzle's sprites: over its scenery, and under its board.
constexpr int kChromaKeyOrder = 1;

void AddCheat(Node& parent, const char* name, const char* text, Tone tone, Action action) {
  const Btn cheat = TextButton(parent, name, Size(kCheatSize.x, kCheatSize.y), tone);
  cheat.label.SetText(text);
  cheat.button.OnTap(std::move(action));
}

void BuildCheats(Node& grid, TestMgr& mgr) {
  // Pairs a TestMgr method with the manager's address. The action copies that address, so it
  // outlives this lambda.
  const auto add = [&](const char* name, const char* text, Tone tone, auto operation) {
    AddCheat(grid, name, text, tone, std::bind_front(operation, &mgr));
  };
  add("GoldBtn", "Money", Tone::yellow, &TestMgr::OnClickedGold);
  add("IngredientBtn", "Ingredients", Tone::yellow, &TestMgr::OnClickedIngredient);
  add("PlaysBtn", "Puzzle turns", Tone::yellow, &TestMgr::OnClickedResetMiniGame);
  add("OwnedGuestBtn", "Invite", Tone::green, &TestMgr::OnClickedInvite);
  add("AnyGuestBtn", "Invite any", Tone::green, &TestMgr::OnClickedRandomInvite);
  add("EmotionBtn", "All happy", Tone::green, &TestMgr::OnClickedEmotion);
  add("SpeedUpBtn", "Speed up", Tone::red, &TestMgr::OnClickedSpeedUp);
  add("ResetSpeedBtn", "Speed x1", Tone::red, &TestMgr::OnClickedResetSpeed);
  add("NoAdsBtn", "Ad skip", Tone::red, &TestMgr::NoAds);
  add("RemoveUIBtn", "Hide UI", Tone::blue, &TestMgr::OnClickedRemoveUI);
  add("GrabBtn", "Screen grab", Tone::blue, &TestMgr::StartCapture);
  add("TestModeBtn", "Test mode", Tone::blue, &TestMgr::ToggleTestMode);
  // The last four cheats do not go through TestMgr. Scenes and CaptureMgr are looked up at the
  // tap, so CaptureMgr need not exist while the panel is being built.
  AddCheat(grid, "SheetBtn", "Characters", Tone::lilac, [] { Scenes::Load(kCharacterSheetScene); });
  AddCheat(grid, "BezierBtn", "Bézier", Tone::lilac, [] { Scenes::Load(kBezierScene); });
  AddCheat(grid, "FlashBtn", "Flash", Tone::lilac, [] { CaptureMgr::Instance()->OnTest(); });
  AddCheat(grid, "AdTestBtn", "Ad test", Tone::lilac, Quillbark::Ads::AdTestUI::Create);
}

void BuildCheatPanel(Node& scene, TestMgr& mgr) {
  Node& canvas = Overlay(scene, "TestCanvas", Layer::hud);
  canvas.Add<ActiveDebug>();
  // With the UI hidden, a tap where the panel's button was brings it back.
  TapArea(canvas, "RestoreUIBtn", hud::kDeveloper).OnTap([&mgr] { mgr.OnClickedRemoveUI(); });

  // This node holds both DevBtn and the cheats, so hiding it clears everything, while buttonsObj
  // folds away just the cheats.
  mgr.testCanvasObj = &Box(canvas, "Panel");
  IconTile(*mgr.testCanvasObj, "DevBtn", hud::kDeveloper, "icons/dev")
      .Calls(mgr, &TestMgr::TogglePanel);
  mgr.buttonsObj =
      &Plate(*mgr.testCanvasObj, "Cheats", At(Anchor::top, {0, -262}, {990, 730}), kCream);
  mgr.statusText = &Text(*mgr.buttonsObj, "Status", Dock(Edge::top, 70, {20, 12}), kSmall);
  // The top inset of 88 clears the status line and leaves 950 by 622. Three buttons and two gaps
  // take 932 across, and six rows with five gaps take 612 down, so there is room for 18 cheats, of
  // which 16 are used.
  Node& grid = Box(*mgr.buttonsObj, "Grid", Fill({20, 88, 20, 20}));
  grid.Add<GridLayout>(kCheatSize, Vec2(16, 12));
  BuildCheats(grid, mgr);
}

MiniGameTestCanvas& BuildPuzzleOverlay(Node& scene) {
  Node& node = scene.AddChild("MiniGameTestCanvas");
  auto& overlay = node.Add<MiniGameTestCanvas>();

  // A camera canvas can be sorted among the world's sprites, which the backdrop needs to lie
  // behind the board; an overlay canvas would cover the whole puzzle.
  overlay.chromakeyObj = &AddCanvas(node, "Chromakey", CanvasKind::camera);
  overlay.chromakeyObj->Get<Canvas>()->SetSorting(SortingLayer::under_object, kChromaKeyOrder);
  // The green must let taps through to the puzzle.
  Box(*overlay.chromakeyObj, "Green").Add<Image>(kChromaKey).raycastTarget = false;

  Node& canvas = Overlay(node, "Controls", Layer::hud);
  Node& buttons = Column(canvas, "Buttons", At(Anchor::topLeft, {24, -200}, {300, 200}), 8);
  AddCheat(buttons, "ChromakeyBtn", "Chroma key", Tone::green,
           [&overlay] { overlay.ActiveChromakey(); });
  AddCheat(buttons, "TargetBtn", "Marker", Tone::green, [&overlay] { overlay.ActiveTargetImg(); });

  Node& target = Box(canvas, "Marker", Square(160));
  // A fully transparent image still catches the pointer. It gives the marker its touch area, which
  // remains when the picture below is hidden.
  target.Add<Image>(Color{0, 0, 0, 0});
  overlay.targetImg = &target.Add<TestIngredientTargetImg>();
  overlay.targetImg->canvas = &overlay;
  overlay.targetImg->imgObj = &Picture(target, "Picture", Fill(), "icons/basket").GetNode();
  return overlay;
}

}  // namespace

void BuildDeveloperTools(Node& scene) {
  if (!BuildSetting::IS_DEV()) return;
  auto& mgr = scene.AddChild("TestMgr").Add<TestMgr>();
  mgr.miniGameTestCanvas = &BuildPuzzleOverlay(scene);
  BuildCheatPanel(scene, mgr);
}
