/*
 * Adds waypoints, look-around points, landing points and obstacles to a facility's node while the
 * scene is being built. Unlock conditions are merely stored here; FacilityLookAroundPlace checks
 * them at each refresh. Landing points are also entered in the facility's own list.
 */
#include "world/facilities/facility_scene.h"

#include "engine/paths/path_finder.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/areas/area_scene.h"

namespace {

constexpr float kLookRadius = 0.3f;
constexpr int kShortestLookSec = 2;
// The draw leaves its upper bound out, so a stop lasts 2 or 3 seconds.
constexpr int kLongestLookSec = 4;

constexpr float kLaneEdge = -5.3f;
constexpr float kFloorFront = -4.4f;
constexpr float kDoorHalfWidth = 0.6f;
/// Half way to the next facility, and beyond the back of any floor.
constexpr Vec2 kPlotCorner{8, 6};

}  // namespace

// Any type but garden is sought under the bakery's root. The facility must already be built, since
// the search result is dereferenced at once.
Facility& BuiltFacility(FacilityType type) {
  const AreaType area = type == FacilityType::garden ? AreaType::garden : AreaType::bakery;
  return *AreaRoot(area).FindInChildren<Facility>(Search::includeHidden);
}

kit::Spot WorldSpot(Vec2 position, Vec2 size) {
  return kit::On(Anchor::center, position * kPixelsPerUnit, size);
}

FacilityPlace& BuildWaypoint(Node& facility, std::string name, FacilityPlaceType type,
                             Vec2 position) {
  return facility.AddChild(std::move(name), position).Add<FacilityPlace>(type);
}

void BuildLookAround(Node& facility, std::initializer_list<LookAroundPlan> plans) {
  // The points must hang below this node, because FacilityLookAroundPlace searches its own
  // children for them.
  Node& place = facility.AddChild("LookAround");
  place.Add<FacilityLookAroundPlace>();
  for (const LookAroundPlan& plan : plans) {
    auto& point = place.AddChild("Point", plan.position).Add<LookAroundPoint>();
    point.radius = kLookRadius;
    point.charDirection = plan.facing;
    point.waitMinSec = kShortestLookSec;
    point.waitMaxSec = kLongestLookSec;
    point.unlockConditionData = plan.condition;
  }
}

UnlockConditionData OwnsFirstDesign(InteriorPlaceType slot) {
  const InteriorProductData* offer = InteriorLoader::Instance().GetInteriorProductData(slot, 0);
  // With nothing offered for the slot, the condition is the default one, as in a plan that names
  // none.
  if (!offer) return {};
  return {UnlockConditionType::interior,
          fmt::format("{}-{}-{}", offer->facilityType, slot, offer->interiorKey)};
}

void BuildLandingPoints(Facility& facility, std::initializer_list<Vec2> rightHalf) {
  Node& points = facility.GetNode().AddChild("LandingPoints");
  for (const Vec2& right : rightHalf) {
    // An entry of (2, 1) gives (-2, 1) and then (2, 1); one with x = 0 gives the same spot twice.
    for (const Vec2& position : {Vec2(-right.x, right.y), right}) {
      facility.wealthDropPositions.push_back(
          &points.AddChild("Point", position).Add<WealthDropPosition>());
    }
  }
}

void Block(Node& node, Vec2 min, Vec2 max) { node.Add<PathObstacle>(Rect::FromCorners(min, max)); }

// Two rectangles flank the door, two flank the floor and one lies behind it. With halfWidth 3 and
// back 2, the floor stays open for x from -3 to 3 and y from -4.4 to 2, and the doorway for x from
// -0.6 to 0.6. Keep halfWidth below 8 and back below 6, or the corners would change places.
void BlockSurroundings(Node& facility, float halfWidth, float back) {
  Block(facility, {-kPlotCorner.x, kLaneEdge}, {-kDoorHalfWidth, kFloorFront});
  Block(facility, {kDoorHalfWidth, kLaneEdge}, {kPlotCorner.x, kFloorFront});
  Block(facility, {-kPlotCorner.x, kFloorFront}, {-halfWidth, back});
  Block(facility, {halfWidth, kFloorFront}, {kPlotCorner.x, back});
  Block(facility, {-kPlotCorner.x, back}, kPlotCorner);
}
