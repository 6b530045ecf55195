/*
 * Builds the garden's nodes and wires them together. `BuildGardenArea` puts everything that has to
 * be bought under one `Garden` node and keeps the ground, the sale sign and the controls outside
 * it. The helpers then add the terrace, the coffee stall, the furniture and the waypoints, and
 * hand the nodes that are needed later to `G_CmPlace` and `GardenMgr`.
 */
#include "world/garden/garden_area_scene.h"

#include "characters/figure_view.h"
#include "core/hud/hud_layout.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "shop/prices/price_btn.h"
#include "ui_kit/kit.h"
#include "world/areas/area_scene.h"
#include "world/facilities/facility_scene.h"
#include "world/furniture/furniture_scene.h"
#include "world/garden/coffee_machine.h"
#include "world/garden/garden_mgr.h"
#include "world/garden/sale_sign.h"
#include "world/tips/tip_case_place.h"
#include "world/tips/tip_view.h"

namespace {

constexpr FacilityType kGarden = FacilityType::garden;

// The panel sits on the node that also carries the weeds, the board and the price button, so
// switching the sign off takes all of them away together.
FacilitySaleSignPanel& BuildSaleSign(Node& area) {
  Node& node = area.AddChild("SaleSign");
  AddSprite(node, "Weeds", "places/garden_wild", {0, 0}, SortingLayer::ground, 1);
  AddSprite(node, "Board", "places/sale_sign", {0, -1.3f});

  Node& canvas = AddCanvas(node, "Canvas", CanvasKind::world);
  auto& sign = node.Add<FacilitySaleSignPanel>();
  sign.priceBtn = &BuildPriceBtn(canvas, "BuyGardenBtn", WorldSpot({0, 0.15f}, {310, 128}));
  kit::Caption(canvas, "Title", WorldSpot({0, 2.6f}, {800, 110}), "garden_for_sale", kit::kTitle);
  return sign;
}

void BuildTerrace(Node& root) {
  AddSprite(root, "Lawn", "places/garden_lawn", {0, 0}, SortingLayer::ground, 2);
  AddSprite(root, "Hedge", "places/garden_front", {0, -4.9f}, SortingLayer::under_object,
            kLaneSideOrder);
  BlockSurroundings(root, 4.7f, 2.5f);
}

void BuildCoffeeStall(Node& root, Node& worldCanvas) {
  auto& stall = BuildSlot<G_AwPlace>(root, kGarden, InteriorPlaceType::g_aw, {0, 2.7f});
  stall.baseTable = &AddSprite(stall.GetNode(), "BaseTable", "places/garden_base_table", {0, 0},
                               SortingLayer::under_object)
                         .GetNode();

  auto& machine = BuildSlot<G_CmPlace>(root, kGarden, InteriorPlaceType::g_cm, {-0.7f, 3.74f});
  // The queue starts in front of the machine and runs to the right, with everyone facing its head.
  // At a gap of 0.75, the fifth and last customer stands at (2.3, 2.0).
  machine.startWaitTr = &root.AddChild("CoffeeQueue", {-0.7f, 2.0f});
  machine.waitListDir = {1, 0};
  machine.charDirection = CharDirection::left;

  // The steam and the progress bar hang outside the machine's slot, so they repeat its x of -0.7
  // and do not follow when the slot is moved.
  machine.startMakeObj =
      &AddSprite(root, "Steam", "effects/puff", {-0.7f, 5.2f}, SortingLayer::drops).GetNode();
  kit::PopIn(*machine.startMakeObj);
  kit::Bob(*machine.startMakeObj, 0.15f);

  const kit::Bar bar =
      kit::ProgressBar(worldCanvas, "CoffeeProgress", WorldSpot({-0.7f, 5.4f}, {200, 52}));
  // On the bar's own node, so that `ActivePanel` hides the fill and the text with it. `InitPlace`
  // hides it until a coffee is being made.
  machine.statePanel = &bar.node.Add<CMMakeStatePanel>();
  machine.statePanel->progressImg = &bar.fill;
  machine.statePanel->progressText = &bar.text.SetStyle(kit::kBody);
}

void BuildFurniture(Node& root, Node& worldCanvas) {
  using Slot = InteriorPlaceType;
  BuildSlot<G_TipcasePlace>(root, kGarden, Slot::g_tipcase, {-2.9f, 2.5f}).tipStatePanel =
      &BuildTipLabel(worldCanvas, "GardenTip", {-2.9f, 4.45f});
  // Given in the coordinates of `root`, like the centre piece's block below, so it has to be moved
  // along with its slot by hand.
  Block(root, {-3.5f, 2.3f}, {-2.3f, 2.8f});

  // Seats are blocked further behind than in front, so that nobody sits down through a backrest.
  for (const auto* bench : {&BuildSlot<G_BenchPlace>(root, kGarden, Slot::g_b_0, {-3.5f, 0.5f}),
                            &BuildSlot<G_BenchPlace>(root, kGarden, Slot::g_b_1, {3.5f, 0.5f})}) {
    // Relative to the bench, so one rectangle serves both: the left bench at (-3.5, 0.5) blocks
    // from (-4.75, 0.1) to (-2.25, 1.2).
    Block(bench->GetNode(), {-1.25f, -0.4f}, {1.25f, 0.7f});
  }
  BuildSlot(root, kGarden, Slot::g_center, {0, -1.3f});
  Block(root, {-1.95f, -1.95f}, {1.95f, -0.8f});
  for (const auto* corner : {&BuildSlot(root, kGarden, Slot::g_bl, {-3.3f, -3.5f}),
                             &BuildSlot(root, kGarden, Slot::g_br, {3.3f, -3.5f})}) {
    Block(corner->GetNode(), {-1.45f, -0.4f}, {1.45f, 0.7f});
  }
}

void BuildWaypoints(Node& root, GardenMgr& mgr) {
  using Type = FacilityPlaceType;
  // Customers from the bakery appear at `spawnFromBakery`, on the right, and walk here before they
  // count as being in the garden.
  mgr.entranceFromBakery = &root.AddChild("Entrance", {0, -5.5f}).Add<FacilityEntrancePlace>();
  // `GardenMgr::Invite` picks from these twice, once for where a customer appears and once for
  // where they walk first, so both can be the same point.
  for (const Vec2& position : {Vec2(-7.9f, -6.0f), Vec2(-7.9f, -6.6f), Vec2(-7.6f, -6.3f)}) {
    mgr.outsideSpawns.push_back(&BuildWaypoint(root, "OutsideSpawn", Type::spawn, position));
  }
  mgr.spawnFromBakery = &BuildWaypoint(root, "SpawnFromBakery", Type::spawn, {7.9f, -6.5f});
  for (const Vec2& position : {Vec2(-7.9f, -6.3f), Vec2(7.7f, -6.6f)}) {
    mgr.exits.push_back(&BuildWaypoint(root, "Exit", Type::exit, position));
  }

  using enum CharDirection;
  // The first four spots lie in pairs behind and in front of the centre piece, each facing
  // inwards. The last is beside the tip case, just clear of its block, and is the only one with a
  // condition.
  BuildLookAround(root, {{{-1.5f, 0.9f}, right},
                         {{1.5f, 0.9f}, left},
                         {{-0.9f, -2.9f}, right},
                         {{0.9f, -2.9f}, left},
                         {{-2.2f, 1.8f}, left, OwnsFirstDesign(InteriorPlaceType::g_tipcase)}});
}

GardenCanvas& BuildControls(Area& area) {
  auto& canvas = BuildAreaCanvas<GardenCanvas>(area, "GardenCanvas");
  BuildAreaButton(canvas.GetNode(), "BakeryBtn", hud::kGoRight, AreaType::bakery, "icons/bakery",
                  "bakery");
  return canvas;
}

}  // namespace

void BuildGardenArea(Node& scene) {
  Area& area = BuildArea(scene, AreaType::garden);
  AddSprite(area.GetNode(), "Ground", "places/garden_ground", {0, 0}, SortingLayer::ground);

  // All below this is hidden until the garden is bought.
  Node& root = area.GetNode().AddChild("Garden");
  auto& facility = root.Add<Garden>();
  auto& mgr = root.Add<GardenMgr>();
  // Built on the area rather than on `root`, so that the way back to the bakery is there before
  // the garden is bought.
  mgr.gardenCanvas = &BuildControls(area);
  auto& worldCanvas = AddCanvas(root, "WorldCanvas", CanvasKind::world).Add<GardenWorldCanvas>();
  worldCanvas.saleSingPanel = &BuildSaleSign(area.GetNode());
  facility.worldCanvas = &worldCanvas;

  BuildTerrace(root);
  BuildCoffeeStall(root, worldCanvas.GetNode());
  BuildFurniture(root, worldCanvas.GetNode());
  BuildWaypoints(root, mgr);
  // All five points lie outside the rectangles blocked in `BuildFurniture`. The last, at x 1.2, is
  // just left of the right corner piece's, which starts at 1.85, so check them when furniture
  // moves.
  BuildLandingPoints(facility,
                     {{1.5f, 1.2f}, {3.4f, -0.7f}, {2.4f, -1.0f}, {1.0f, -2.5f}, {1.2f, -3.6f}});
}
