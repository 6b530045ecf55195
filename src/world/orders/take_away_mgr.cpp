/*
 * Routes take-away requests to the bakery's cashier or the garden's coffee machine. StartGame
 * finds the counter and the garden's manager, while UpdateGame looks up the cashier's behaviour.
 * Until UpdateGame has found one, bakery requests are refused.
 */
#include "world/orders/take_away_mgr.h"

#include "characters/experts/cashier_behaviour.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/garden/coffee_machine.h"
#include "world/garden/garden_mgr.h"

namespace {

Expert* CashierOnDuty() {
  return ExpertMgr::Instance()->GetExpertWithExpertType(ExpertType::bakery_cashier);
}

}  // namespace

void TakeAwayMgr::StartGame() {
  bakeryTakeAwayPlace = GetFacilityTakeAwayPlace(FacilityType::bakery);
  if (bakeryTakeAwayPlace) bakeryTakeAwayPlace->expert = CashierOnDuty();
  // Without a garden gardenMgr stays null, and garden requests return false.
  if (const Facility* garden = FacilityMgr::Instance()->GetFacility(FacilityType::garden)) {
    gardenMgr = dynamic_cast<GardenMgr*>(garden->facilitySubMgr);
  }
}

void TakeAwayMgr::UpdateGame() {
  const Expert* expert = CashierOnDuty();
  // Also null when the expert's behaviour is of another type.
  bakeryCashier =
      expert ? dynamic_cast<BakeryCashierExpertBehaviour*>(expert->expertBehaviour) : nullptr;
}

bool TakeAwayMgr::RequestTakeAway(FacilityType fType, Customer& customer, bool checkChance) {
  if (fType == FacilityType::garden) {
    // A machine must stand in its place before anybody can queue. checkChance plays no part in the
    // garden.
    return gardenMgr && gardenMgr->curCmPlace->curInterior && gardenMgr->WaitCafe(customer);
  }
  // AddCustomer comes last, so the customer is not offered to the cashier while the benefit is
  // off.
  return CurrentBenefits().activeBakeryTakeAway && bakeryCashier &&
         bakeryCashier->AddCustomer(customer, checkChance);
}

FacilityTakeAwayPlace* TakeAwayMgr::GetFacilityTakeAwayPlace(FacilityType fType) const {
  const Facility* facility = FacilityMgr::Instance()->GetFacility(fType);
  if (!facility) return nullptr;
  // A cast of null gives null, so a missing place needs no check of its own.
  return dynamic_cast<FacilityTakeAwayPlace*>(
      facility->GetFacilityPlace(FacilityPlaceType::take_away));
}
