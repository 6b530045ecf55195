#include "world/orders/take_away_mgr.h"

#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/garden/coffee_machine.h"
#include "world/garden/garden_mgr.h"

void TakeAwayMgr::StartGame() {
  bakeryTakeAwayPlace = GetFacilityTakeAwayPlace(FacilityType::bakery);
  // TODO(ExpertMgr): bakeryTakeAwayPlace->expert = GetExpertWithExpertType(bakery_cashier)
  if (const Facility* garden = FacilityMgr::Instance()->GetFacility(FacilityType::garden)) {
    gardenMgr = dynamic_cast<GardenMgr*>(garden->facilitySubMgr);
  }
}

bool TakeAwayMgr::RequestTakeAway(FacilityType fType, Customer& customer,
                                  [[maybe_unused]] bool checkChance) {
  if (fType == FacilityType::garden) {
    return gardenMgr && gardenMgr->curCmPlace->curInterior && gardenMgr->WaitCafe(customer);
  }
  // TODO(BakeryCashierExpertBehaviour): if activeBakeryTakeAway, AddCustomer(customer, checkChance)
  return false;
}

FacilityTakeAwayPlace* TakeAwayMgr::GetFacilityTakeAwayPlace(FacilityType fType) const {
  const Facility* facility = FacilityMgr::Instance()->GetFacility(fType);
  if (!facility) return nullptr;
  return dynamic_cast<FacilityTakeAwayPlace*>(
      facility->GetFacilityPlace(FacilityPlaceType::take_away));
}
