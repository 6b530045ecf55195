/*
 * Gives the world tests their two facilities and shortcuts for furnishing them. Facilities are
 * looked up at each call, so the result is still right after a restart.
 */
#include "world/world_test.h"

#include "core/player/user_facility_loader.h"
#include "core/player/user_interior_loader.h"
#include "world/benefits/benefit_mgr.h"
#include "world/facilities/facility_mgr.h"

Facility& WorldTest::Bakery() {
  return *FacilityMgr::Instance()->GetFacility(FacilityType::bakery);
}

Facility& WorldTest::Terrace() {
  return *FacilityMgr::Instance()->GetFacility(FacilityType::garden);
}

void WorldTest::Furnish(InteriorPlaceType slot, const std::string& key) {
  // A slot that the bakery does not have is taken to be the garden's.
  Facility& facility = Bakery().GetInteriorPlace(slot) ? Bakery() : Terrace();
  auto& interiors = UserInteriorLoader::Instance();
  UserInteriorState* state = interiors.GetUserInteriorState(facility.facilityType, slot, key);
  ASSERT_NE(state, nullptr) << key;
  state->own = true;
  interiors.SetUpInterior(*state);
  // The scene and the benefits follow the saved state, so they are refreshed after it has changed.
  facility.UpdateFacility();
  RefreshBenefits();
}

void WorldTest::OpenGarden() {
  UserFacilityLoader::Instance().AddFacility(FacilityType::garden, false);
  Terrace().UpdateFacility();
}
