/*
 * Checks the scene once Play has set it up. Each interior design must be present at every place of
 * its kind, with sprites that exist, and the path grid must lead from a facility's entrance to its
 * seats and waypoints. The catalogues say what to look for, and the live facilities from
 * FacilityMgr show whether it is there, so Play has to come first in a test.
 */
#include "data/shipped_data.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/paths/path_finder.h"
#include "engine/scene/node.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_catalogue.h"
#include "world/facilities/facility_mgr.h"
#include "world/furniture/interior.h"
#include "world/furniture/interior_place.h"
#include "world/furniture/take_place.h"

namespace {

TEST_F(ShippedData, EveryDesignStandsInEverySlotOfItsKind) {
  Play("start-settled");
  for (const InteriorPlaceData& slot : AllPlaces()) {
    const InteriorPlace* place =
        FacilityMgr::Instance()->GetFacility(slot.facilityType)->GetInteriorPlace(slot.placeType);
    ASSERT_NE(place, nullptr) << slot.key;
    for (const InteriorData* design :
         InteriorLoader::Instance().GetInteriorList(slot.facilityType, slot.interiorType)) {
      EXPECT_NE(place->GetInterior(design->key), nullptr) << design->key << " at " << slot.key;
    }
    // A table's chair is found by its name alone.
    for (const auto* part :
         place->GetNode().FindAllInChildren<SpriteRenderer>(Search::includeHidden)) {
      // A renderer with no sprite set passes, but one that refers to a sprite must refer to one
      // that exists.
      EXPECT_TRUE(!part->sprite || part->sprite.Exists()) << part->sprite.Path();
    }
  }
}

TEST_F(ShippedData, EverySeatAndWaypointCanBeReachedFromItsEntrance) {
  Play("start-settled");
  const PathGrid& grid = PathFinder::Instance()->Grid();
  for (const FacilityType type : {FacilityType::bakery, FacilityType::garden}) {
    const Facility& facility = *FacilityMgr::Instance()->GetFacility(type);
    const Vec2 entrance = facility.GetFacilityPlace(FacilityPlaceType::entrance)->Position();
    const auto expectWithin = [&](const Component& goal, float reach) {
      const Path path = grid.FindPath(entrance, goal.GetNode().Position());
      // This ASSERT returns from the lambda alone, so the goals after a failed one are still
      // tried, and back() is not read from a path with an error.
      ASSERT_FALSE(path.error) << goal.GetNode().Path();
      EXPECT_LE(Distance(path.waypoints.back(), goal.GetNode().Position()), reach)
          << goal.GetNode().Path();
    };
    const Node& root = facility.GetNode();
    // A sitter hops the last bit, from the floor beside the seat.
    for (auto* seat : root.FindAllInChildren<TakePlace>(Search::includeHidden)) {
      expectWithin(*seat, 0.8f);
    }
    for (auto* place : root.FindAllInChildren<FacilityPlace>()) {
      // A reach of 0 means that the path must end exactly on the goal, unlike the 0.8 allowed for
      // seats.
      if (place->facilityPlaceType != FacilityPlaceType::look_around) expectWithin(*place, 0);
    }
    for (auto* point : root.FindAllInChildren<LookAroundPoint>()) expectWithin(*point, 0);
  }
}

}  // namespace
