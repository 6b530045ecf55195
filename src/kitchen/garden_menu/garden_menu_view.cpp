/*
 * Builds the garden menu: its manager, a window with a scrolling grid of coffees, and the button
 * in the garden that opens it. The cards come from a pool that calls BuildSlot, which only creates
 * and wires nodes; GardenMenuCanvas::UpdateCanvas fills them. The manager's menuCanvas must be set
 * by the time it awakes, since Awake hides the window through that pointer. The garden's own
 * canvas must exist too, as the opening button is placed on it.
 */
#include "core/hud/game_screen_view.h"
#include "core/hud/hud_layout.h"
#include "kitchen/garden_menu/garden_menu.h"
#include "kitchen/menus/menu_view.h"
#include "kitchen/puzzle/match_game_type.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "progression/unlocks/unlock_panels_view.h"
#include "ui_kit/kit.h"
#include "world/areas/area_scene.h"
#include "world/facilities/facility_type.h"

using namespace kit;

namespace {

// Two looks fill the same spot, green for making and lilac for going elsewhere, and
// GardenMakeBtn::SetData shows exactly one of them.
GardenMakeBtn& BuildMakeBtn(Node& cover) {
  Node& node = Box(cover, "MakeBtn", At(Anchor::bottom, {0, 18}, {236, 96}));
  node.Add<Button>();
  auto& button = node.Add<GardenMakeBtn>();
  button.normalPanel = &Picture(node, "Normal", Fill(), Face(Tone::green)).GetNode();
  Caption(*button.normalPanel, "Text", Fill({16, 4, 16, 14}), "word_make", Outlined(36));
  button.eventPanel = &Picture(node, "Event", Fill(), Face(Tone::lilac)).GetNode();
  // The icon stays empty until SetData puts in the one of the menu's source.
  const Amount source = IconAmount(*button.eventPanel, "Source",
                                   On(Anchor::center, {0, 5}, {204, 78}), {}, Outlined(36));
  Translate(source.text, "word_go_to");
  button.eventImg = &source.icon;
  return button;
}

GardenRecipeDisplayPanel& BuildSlot(Node& grid) {
  Node& card = Card(grid, "Slot", Fill());
  auto& slot = card.Add<GardenRecipeDisplayPanel>();
  // The capture refers to the panel component itself, so it stays valid after this function
  // returns, as long as the panel lives.
  card.Add<Button>([&slot] { slot.OnClicked(); });
  Picture(card, "Disc", At(Anchor::top, {0, -20}, {200, 200}), "ui/circle").color = kPeach;
  slot.menuPanel = &BuildMenuPanel(card, At(Anchor::top, {0, -38}, {164, 164}));
  slot.nameText = &Text(card, "Name", Dock(Edge::bottom, 100, {14, 18}), Inked(34));
  slot.acquisitionIconImg = &Picture(card, "Source", At(Anchor::topLeft, {14, -14}, {64, 64}));
  slot.unlockedPanel = &Inset(card, "Cover", Fill({8, 8, 8, 16}), Color::Hex(0xF3DDB8, 0.42f));
  // The button is a child of the cover, so when UpdatePanel hides the cover of a made coffee, the
  // button goes with it.
  slot.gardenMakeBtn = &BuildMakeBtn(*slot.unlockedPanel);
  return slot;
}

}  // namespace

void BuildGardenMenu(Node& scene) {
  auto& mgr = scene.AddChild("GardenMenuMgr").Add<GardenMenuMgr>();
  auto& canvas = BuildGameScreen<GardenMenuCanvas>(scene, "GardenMenuCanvas", Layer::screen);
  Node& screen = canvas.GetNode();
  mgr.menuCanvas = &canvas;

  const Frame frame = Sheet(screen, "word_coffee_menu");
  frame.ClosedBy(canvas, &InfoWindow::OnClickedClose);
  // The grid stops 144 above the bottom, which leaves 16 between it and the puzzle button of 128.
  canvas.recipePanels = {
      ScrollGrid(frame.body, "Coffees", Fill({0, 0, 0, 144}), {290, 346}).content, BuildSlot};
  const Btn puzzle =
      PriceButton(frame.body, "CoffeePuzzleBtn", At(Anchor::bottom, {0, 0}, {680, 128}),
                  Tone::yellow, "icons/match_coffee", "word_gather_ingredients");
  puzzle.Calls(canvas, &GardenMenuCanvas::OnClickedPuzzleBtn);
  // Holds which puzzle to open and for which area. The canvas keeps the pointer because
  // OnClickedPuzzleBtn calls it before closing the window.
  canvas.openBtn =
      &puzzle.node.Add<MatchGameOpenBtn>(MatchGameType::match_coffee, AreaType::garden);

  Node& open = TileButton(AreaCanvasNode(AreaType::garden), "GardenMenuBtn", hud::kGoLeft,
                          "icons/match_coffee", "word_coffee")
                   .node;
  open.Add<GardenMenuOpenBtn>();
  // Ties the button to the garden facility; the condition names it by the text of its enum value.
  GateButton(open, {{UnlockConditionType::facility, NameOf(FacilityType::garden)}});
}
