/*
 * Offers seats to their facility, withdraws them, and records who holds each. `curFacilityType`
 * must be set before set-up or release, which look the facility up by it.
 */
#include "world/furniture/take_place.h"

#include "characters/customers/customer.h"
#include "engine/scene/node.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/furniture/plate.h"

Vec2 ServingPlace::Position() const { return GetNode().Position(); }

Vec2 TakePlace::Position() const { return centerTr->Position(); }

void TakePlace::Init() {
  if (!centerTr) centerTr = &GetNode();
}

void TakePlace::SetUpInterior() {
  FacilityMgr::Instance()->GetFacility(curFacilityType)->AddTakePlace(*this);
}

void TakePlace::ReleaseInterior() {
  // Off the facility's list first, so that this seat is no longer on offer when its customer is
  // made to leave.
  FacilityMgr::Instance()->GetFacility(curFacilityType)->RemoveTakePlace(*this);
  if (customer && taken) customer->ForceLeave(ForceLeaveType::release_interior);
  // Virtual, so a table seat clears its plate here too.
  TakeOff();
}

void TakePlace::Taken(Customer& sitter) {
  taken = true;
  customer = &sitter;
}

void TakePlace::TakeOff() {
  taken = false;
  customer = nullptr;
}

void TableTakePlace::Init() {
  TakePlace::Init();
  objWithTakePlace->InitPlate();
}

void TableTakePlace::Taken(Customer& sitter) {
  TakePlace::Taken(sitter);
  objWithTakePlace->Taken(sitter);
}

void TableTakePlace::TakeOff() {
  TakePlace::TakeOff();
  objWithTakePlace->TakeOff();
}
