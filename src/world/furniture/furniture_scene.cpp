/*
 * Builds the nodes and components of every furniture design that a slot can show. FillSlot looks
 * up the slot's interior type, then has BuildInterior make one child per design and lists the
 * results in the place. BuildInterior picks a builder by type: plain pictures, tables with plates
 * and chairs, showcases, tip cases or garden seats. Paired parts are given for the right side and
 * mirrored for the left. Nothing is hidden or chosen here; that happens when the place is
 * initialised and updated.
 */
#include "world/furniture/furniture_scene.h"

#include "characters/figure_view.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "ui_kit/motion.h"
#include "world/effects/sprite_changer.h"
#include "world/facilities/facility_catalogue.h"
#include "world/furniture/plate.h"
#include "world/furniture/seat_interiors.h"
#include "world/furniture/showcase_interior.h"
#include "world/furniture/take_place.h"
#include "world/garden/coffee_machine.h"

namespace {

// Whatever is sat on has its pivot just behind the sitter, who thus sorts in front of it.

// The right half of a table; the left is its mirror image.
constexpr Vec2 kChair{1.12f, 0.40f};
// Lies 0.04 below the chair's pivot at 0.40, which is what brings the sitter to the front.
constexpr Vec2 kTableSeat{1.12f, 0.36f};
constexpr Vec2 kPlate{0.36f, 0.66f};
constexpr Vec2 kServingSpot{0.25f, -0.3f};
constexpr Vec2 kFoodOnPlate{0, 0.12f};
constexpr float kFoodOnPlateScale = 0.45f;

constexpr float kShelfX[] = {-1.35f, -0.45f, 0.45f, 1.35f};
constexpr float kShelfY = 1.06f;
constexpr float kFoodOnShelfScale = 0.6f;

// The right one of two seats.
constexpr Vec2 kBenchSeat{0.55f, -0.04f};
constexpr Vec2 kCentrepieceSeat{1.6f, -0.08f};
constexpr Vec2 kCornerSeat{0.82f, -0.04f};

constexpr float kCentrepieceFrameSec = 0.5f;

// The values serve as factors for x in On, so they must stay -1 and 1.
enum class Side { left = -1, right = 1 };

// For the left side, (1.12, 0.36) becomes (-1.12, 0.36); the height never changes.
Vec2 On(Side side, Vec2 rightHand) { return {rightHand.x * static_cast<int>(side), rightHand.y}; }
CharDirection Outward(Side side) {
  return side == Side::left ? CharDirection::left : CharDirection::right;
}
CharDirection Inward(Side side) {
  return side == Side::left ? CharDirection::right : CharDirection::left;
}
std::string Named(Side side, const char* what) {
  return (side == Side::left ? "Left" : "Right") + std::string(what);
}

template <class Interior>
Interior& BuildPlain(Node& node, const InteriorData& data,
                     SortingLayer layer = SortingLayer::object, int order = 0) {
  AddSprite(node, "Picture", data.sprite, {0, 0}, layer, order);
  return node.Add<Interior>();
}

/// A picture that sorts as one with whatever is put on it.
Node& BuildCarrier(Node& node, const InteriorData& data) {
  Node& carrier = node.AddChild("Carrier");
  carrier.Add<SortingGroup>();
  AddSprite(carrier, "Picture", data.sprite);
  return carrier;
}

// The plate hangs from the carrier, so it sorts together with the table's picture. The food's
// sprite stays empty until a meal is served.
TableBakeryPlate& BuildPlate(Node& tableTop, Side side) {
  Node& node =
      AddSprite(tableTop, Named(side, "Plate"), "places/plate", On(side, kPlate)).GetNode();
  auto& plate = node.Add<TableBakeryPlate>();
  plate.recipeTr = &node.AddChild("Food", kFoodOnPlate);
  plate.recipeRdr = &AddSprite(*plate.recipeTr, "Picture", {});
  // The reduced size belongs to the picture and not to recipeTr, because the serving hop sets
  // recipeTr itself to scale 1 and would undo it there.
  plate.recipeRdr->GetNode().SetScale(kFoodOnPlateScale);
  return plate;
}

TakePlace& BuildTableSeat(Node& table, Node& tableTop, Side side) {
  auto& seat = table.AddChild(Named(side, "Seat"), On(side, kTableSeat)).Add<TableTakePlace>();
  seat.direction = Inward(side);
  seat.objWithTakePlace = &BuildPlate(tableTop, side);
  seat.servingPlace =
      &table.AddChild(Named(side, "ServingSpot"), On(side, kServingSpot)).Add<ServingPlace>();
  seat.servingPlace->dir = Outward(side);
  return seat;
}

// The chair's picture is found by name: a design whose sprite path ends in "oak" needs one that
// ends in "oak_chair".
SpriteRenderer& BuildChair(Node& table, const InteriorData& data, Side side) {
  return AddSprite(table, Named(side, "Chair"), data.sprite.Path() + "_chair", On(side, kChair));
}

TableInterior& BuildTable(Node& node, const InteriorData& data, InteriorPlaceType placeType) {
  // The parent is the slot, so the node must already be attached to it. A slot at x = -2 has the
  // aisle on its right and the wall on its left; x = 0 counts as right of the aisle.
  const bool leftOfAisle = node.Parent()->LocalPosition().x < 0;
  const Side aisle = leftOfAisle ? Side::right : Side::left;
  const Side wall = leftOfAisle ? Side::left : Side::right;

  auto& table = node.Add<TableInterior>();
  table.interiorPlaceType = placeType;
  // The aisle chair is not kept in a field, so it shows whenever the table does. Only the wall
  // chair is stored, in the field for its side, and ArrangeSeats shows or hides it with the
  // unlock.
  BuildChair(node, data, aisle);
  (leftOfAisle ? table.chairLRdr : table.chairRRdr) = &BuildChair(node, data, wall);

  Node& top = BuildCarrier(node, data);
  // The aisle seat must come first, because front() makes it the only seat of the one-seat layout.
  // The list starts with both seats so that InitInterior and SetFacilityType reach the wall seat
  // too, before ArrangeSeats narrows it.
  table.takePlaces = {&BuildTableSeat(node, top, aisle), &BuildTableSeat(node, top, wall)};
  table.tableTakePlacePositions = {{1, {table.takePlaces.front()}}, {2, table.takePlaces}};
  return table;
}

ShowcaseInterior& BuildShowcase(Node& node, const InteriorData& data) {
  auto& showcase = node.Add<ShowcaseInterior>();
  Node& counter = BuildCarrier(node, data);
  for (const float x : kShelfX) {
    SpriteRenderer& bread = AddSprite(counter, "Bread", {}, {x, kShelfY});
    bread.GetNode().SetScale(kFoodOnShelfScale);
    // Each shelf holds a single bread picture, still without a sprite, and the shelves are listed
    // from left to right.
    showcase.showcaseShelves.push_back({{{&bread}}});
  }
  return showcase;
}

template <class Interior>
Interior& BuildTipCase(Node& node, const InteriorData& data) {
  auto& tipCase = node.Add<Interior>();
  // PlayEffect sends its trigger to this animator, so it must be set before tips arrive.
  tipCase.anim = &kit::Bump(AddSprite(node, "Picture", data.sprite).GetNode());
  return tipCase;
}

template <class Interior>
Interior& BuildGardenSeats(Node& node, const InteriorData& data, Vec2 rightSeat) {
  auto& interior = BuildPlain<Interior>(node, data);
  // The left seat is listed before the right one, and the two sitters face each other: a bench
  // seats them at x = -0.55 and 0.55.
  for (const Side side : {Side::left, Side::right}) {
    auto& seat = node.AddChild(Named(side, "Seat"), On(side, rightSeat)).Add<GardenTakePlace>();
    seat.direction = Inward(side);
    interior.takePlaces.push_back(&seat);
  }
  return interior;
}

G_CenterInterior& BuildCentrepiece(Node& node, const InteriorData& data) {
  auto& centrepiece = BuildGardenSeats<G_CenterInterior>(node, data, kCentrepieceSeat);
  // The second frame is optional. A design without a "_1" sprite keeps its still picture.
  if (const Sprite second = data.sprite.Path() + "_1"; second.Exists()) {
    node.Add<SpriteChanger>(std::vector{data.sprite, second}, kCentrepieceFrameSec);
  }
  return centrepiece;
}

// Orders separate the pieces that share a layer, such as floor 1 and wall 2 in ground, or g_aw 0
// and g_cm 1 in under_object.
BaseInterior& BuildInterior(Node& node, const InteriorData& data, InteriorPlaceType placeType) {
  using enum SortingLayer;
  switch (data.interiorType) {
    case InteriorType::table: return BuildTable(node, data, placeType);
    case InteriorType::showcase: return BuildShowcase(node, data);
    case InteriorType::tipcase: return BuildTipCase<TipCaseInterior>(node, data);
    case InteriorType::menu: return BuildPlain<MenuInterior>(node, data, under_object, 1);
    case InteriorType::t_corner: return BuildPlain<TopCornerInterior>(node, data);
    case InteriorType::w_hang: return BuildPlain<WallHangInterior>(node, data, under_object, 1);
    case InteriorType::n_door:
      return BuildPlain<NextDoorInterior>(node, data, under_object, kLaneSideOrder);
    case InteriorType::f_door:
      return BuildPlain<FrontDoorInterior>(node, data, under_object, kLaneSideOrder);
    case InteriorType::wall: return BuildPlain<WallInterior>(node, data, ground, 2);
    case InteriorType::floor: return BuildPlain<FloorInterior>(node, data, ground, 1);
    case InteriorType::g_aw: return BuildPlain<G_AwInterior>(node, data, under_object);
    case InteriorType::g_cm: return BuildPlain<G_CmInterior>(node, data, under_object, 1);
    case InteriorType::g_bench: return BuildGardenSeats<G_BenchInterior>(node, data, kBenchSeat);
    case InteriorType::g_center: return BuildCentrepiece(node, data);
    case InteriorType::g_bl: return BuildGardenSeats<G_BlInterior>(node, data, kCornerSeat);
    case InteriorType::g_br: return BuildGardenSeats<G_BrInterior>(node, data, kCornerSeat);
    case InteriorType::g_tipcase: return BuildTipCase<G_TipcaseInterior>(node, data);
    // No real type, so it ends in the plain BaseInterior below. As there is no default label, a
    // compiler that warns about unhandled enumerators can point out a newly added type.
    case InteriorType::count: break;
  }
  return BuildPlain<BaseInterior>(node, data);
}

}  // namespace

void FillSlot(InteriorPlace& place, FacilityType fType, InteriorPlaceType placeType) {
  place.interiorPlaceType = placeType;
  const InteriorPlaceData* slot = FacilityLoader::Instance().GetInteriorPlaceData(fType, placeType);
  // A facility without this slot leaves the place with its type set but no designs.
  if (!slot) return;
  place.interiorType = slot->interiorType;
  for (const auto* data : InteriorLoader::Instance().GetInteriorList(fType, slot->interiorType)) {
    BaseInterior& interior = BuildInterior(place.GetNode().AddChild(data->key), *data, placeType);
    // Must be set for every listed design, since InteriorPlace reads the key through it without a
    // null check. The pointer refers to the catalogue's entry, which has to outlive the piece.
    interior.interiorData = data;
    place.interiors.push_back(&interior);
  }
}
