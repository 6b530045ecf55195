/*
 * Builds the bakery's nodes and wires them to the components that run them. The area and its
 * controls come first, then the facility with its world canvas, and then the room's contents,
 * because the furniture and waypoints put labels on that canvas. Pictures and blocked rectangles
 * are separate calls, so moving a piece means moving its block too, except at the tables.
 * BakeryMgr later looks up its waypoints by type through the facility.
 */
#include "world/bakery/bakery_area_scene.h"

#include "characters/figure_view.h"
#include "core/hud/hud_layout.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "progression/unlocks/unlock_panels_view.h"
#include "ui_kit/kit.h"
#include "world/areas/area_scene.h"
#include "world/bakery/bakery_mgr.h"
#include "world/facilities/facility_catalogue.h"
#include "world/facilities/facility_scene.h"
#include "world/facilities/waiting_state_panel.h"
#include "world/furniture/furniture_scene.h"
#include "world/tips/tip_case_place.h"
#include "world/tips/tip_view.h"

namespace {

constexpr FacilityType kBakery = FacilityType::bakery;
constexpr float kHazelScale = 0.75f;
constexpr float kHazelFrameSec = 0.6f;

void BuildRoom(Node& root) {
  AddSprite(root, "Ground", "places/bakery_ground", {0, 0}, SortingLayer::ground);
  AddSprite(root, "FrontWall", "places/bakery_front", {0, -4.9f}, SortingLayer::under_object,
            kLaneSideOrder);
  BlockSurroundings(root, 4.8f, 3.7f);
  // The wait line runs on past the plot, along the lane only.
  Block(root, {8, -5.3f}, {16, 6});

  AddSprite(root, "TakeAwayCounter", "places/take_away_counter", {3.2f, 2.45f});
  // The two corners are in room coordinates: x runs from 2.25 to 4.15, centred on the counter's
  // 3.2.
  Block(root, {2.25f, 2.3f}, {4.15f, 3.4f});

  // This spot lies inside the rectangle that BuildFurniture blocks for the showcase, y 2.2 to 4.1,
  // so the figure gets no block of its own.
  Node& hazel = AddSprite(root, "Hazel", "figures/hazel/idle_0", {0, 3.85f}).GetNode();
  hazel.SetScale(kHazelScale).Add<Animator>().AddFigure("figures/hazel", {"idle"}, kHazelFrameSec);
}

void BuildTableSlot(Node& root, InteriorPlaceType slot, Vec2 position) {
  Node& node = BuildSlot<TablePlace>(root, kBakery, slot, position).GetNode();
  // The block hangs on the slot's node and is measured from there, so it moves with the table. For
  // table_1 at {2.8, -1.7} it covers x 1.35 to 4.25 and y -1.85 to -1.05.
  Block(node, {-1.45f, -0.15f}, {1.45f, 0.65f});
}

void BuildFurniture(Node& root, Node& worldCanvas) {
  using Slot = InteriorPlaceType;
  // The two columns mirror each other at x -2.8 and 2.8. With blocks reaching 1.45 to each side,
  // an aisle stays open from x -1.35 to 1.35. The slot numbers do not follow the rows: 0 and 1 are
  // the middle row, 2 and 3 the back, 4 and 5 the front.
  BuildTableSlot(root, Slot::table_0, {-2.8f, -1.7f});
  BuildTableSlot(root, Slot::table_1, {2.8f, -1.7f});
  BuildTableSlot(root, Slot::table_2, {-2.8f, 0.2f});
  BuildTableSlot(root, Slot::table_3, {2.8f, 0.2f});
  BuildTableSlot(root, Slot::table_4, {-2.8f, -3.6f});
  BuildTableSlot(root, Slot::table_5, {2.8f, -3.6f});

  BuildSlot<ShowcasePlace>(root, kBakery, Slot::showcase, {0, 2.35f});
  Block(root, {-2.15f, 2.2f}, {2.15f, 4.1f});
  // The label belongs to the world canvas, not to the slot, so its position has to be kept above
  // the case by hand.
  BuildSlot<TipCasePlace>(root, kBakery, Slot::tipcase, {-2.75f, 2.35f}).tipStatePanel =
      &BuildTipLabel(worldCanvas, "BakeryTip", {-2.75f, 4.3f});
  Block(root, {-3.25f, 2.2f}, {-2.25f, 2.7f});
  BuildSlot(root, kBakery, Slot::t_corner, {-3.95f, 3.65f});
  Block(root, {-4.8f, 3.45f}, {-3.3f, 4.1f});
  BuildSlot(root, kBakery, Slot::n_door, {-2.15f, -5.7f});
  Block(root, {-2.8f, -5.9f}, {-1.5f, -5.3f});

  // The slots from here on get no block. The front door's lies just inside the entrance at {0,
  // -5.5}, where one would stand in the customers' way.
  BuildSlot(root, kBakery, Slot::menu, {-2.15f, 5.55f});
  BuildSlot(root, kBakery, Slot::w_hang, {2.4f, 5.55f});
  BuildSlot(root, kBakery, Slot::f_door, {0, -4.8f});
  BuildSlot(root, kBakery, Slot::wall, {0, 4.1f});
  BuildSlot(root, kBakery, Slot::floor, {0, -0.35f});
}

WaitingStatePanel& BuildWaitingCount(Node& worldCanvas) {
  Node& pill = kit::Pill(worldCanvas, "WaitingCount", WorldSpot({4.2f, -4.6f}, {160, 72}));
  // Money can lie behind it.
  pill.Get<Image>()->raycastTarget = false;
  // BakeryMgr::SortWaitList sends the length of the line here each time it lays the line out, so
  // the panel has to be wired to the wait line.
  auto& panel = pill.Add<WaitingStatePanel>();
  panel.waitCountText =
      &kit::IconAmount(pill, "Count", kit::Fill(), "icons/customer", kit::kBody).text;
  return panel;
}

// BakeryMgr uses the spawn, entrance and wait line places without a null test, so these three have
// to exist before customers are invited. The entrance also serves as the exit.
void BuildWaypoints(Node& root, Node& worldCanvas) {
  root.AddChild("Spawn", {7.9f, -6.3f}).Add<FacilitySpawnPlace>();
  root.AddChild("Entrance", {0, -5.5f}).Add<FacilityEntrancePlace>();
  root.AddChild("TakeAway", {2.35f, 1.7f}).Add<FacilityTakeAwayPlace>();
  // The garden's root is at x -16, so this point is about halfway there.
  BuildWaypoint(root, "WayToGarden", FacilityPlaceType::enterance_to_garden, {-7.9f, -6.5f});
  BuildWaypoint(root, "InvestPoint", FacilityPlaceType::invest_point, {0, -0.9f});

  auto& line = root.AddChild("WaitLine", {2.3f, -6.3f}).Add<FacilityWaitLinePlace>();
  // BakeryMgr moves a tenth of this vector per customer, which is 0.6 units to the right. The
  // first stands near x 2.3 and the tenth near 7.7, just short of the spawn point at 7.9.
  line.waitDirection = {6, 0};
  line.waitingStatePanel = &BuildWaitingCount(worldCanvas);

  using enum CharDirection;
  // The last two points lie beside the tip case and the corner piece, and each carries a condition
  // on that slot.
  BuildLookAround(root, {{{-1.2f, 1.6f}, right},
                         {{1.0f, 1.6f}, left},
                         {{0, -0.4f}, left},
                         {{0, -2.6f}, right},
                         {{-2.3f, 1.7f}, left, OwnsFirstDesign(InteriorPlaceType::tipcase)},
                         {{-3.9f, 2.8f}, left, OwnsFirstDesign(InteriorPlaceType::t_corner)}});
}

BakeryCanvas& BuildControls(Area& area) {
  auto& canvas = BuildAreaCanvas<BakeryCanvas>(area, "BakeryCanvas");
  const kit::Btn toGarden = BuildAreaButton(canvas.GetNode(), "GardenBtn", hud::kGoLeft,
                                            AreaType::garden, "icons/garden", "garden");
  // Without a garden row there is no unlock data to gate with, and the button is left as built.
  if (const FacilityInfo* garden =
          FacilityLoader::Instance().GetFacilityInfo(FacilityType::garden)) {
    GateButton(toGarden.node, {garden->unlockData}, LockLook::tile);
  }
  return canvas;
}

}  // namespace

void BuildBakeryArea(Node& scene) {
  Area& area = BuildArea(scene, AreaType::bakery);
  area.GetNode().Add<BakeryGameMgr>();

  Node& root = area.GetNode().AddChild("Bakery");
  auto& facility = root.Add<Facility>(kBakery, AreaType::bakery);
  // The area and BakeryMgr share this canvas. The area redraws it, while BakeryMgr hides it when a
  // switch leaves the bakery and shows it again on arrival.
  root.Add<BakeryMgr>().bakeryCanvas = &BuildControls(area);
  Node& worldCanvas = AddCanvas(root, "WorldCanvas", CanvasKind::world);
  facility.worldCanvas = &worldCanvas.Add<FacilityWorldCanvas>();

  BuildRoom(root);
  BuildFurniture(root, worldCanvas);
  BuildWaypoints(root, worldCanvas);
  // These points keep clear of the furniture's blocks. The first four lie in the aisle, and {2.8,
  // -0.6} fits between two table rows, whose blocks end at y -1.05 and begin at 0.05.
  BuildLandingPoints(facility, {{0.6f, 0.3f},
                                {0.6f, -1.0f},
                                {0.6f, -2.2f},
                                {0.6f, -3.5f},
                                {2.8f, -0.6f},
                                {2.8f, -2.5f},
                                {1.6f, 1.3f}});
}
