/*
 * Carries a special customer through a visit, telling the animations and the behaviour at each
 * step. The arrival callbacks given to MoveTo drive it on: reaching the entrance after Spawn
 * enters the facility, reaching it again after Leave exits. isleaving makes a second Leave or a
 * late tap do nothing.
 */
#include "characters/special/special_customer.h"

#include "characters/special/special_customer_anim_mgr.h"
#include "characters/special/special_customer_mgr.h"
#include "engine/scene/node.h"
#include "world/facilities/facility_place.h"

void SpecialCustomer::InitCustomer() {
  animMgr->InitMgr(*specialCustomerData);
  specialCustomerBehaviour->InitBehaviour(*this);
}

void SpecialCustomer::Spawn(FacilityType fType, Vec2 position) {
  entered = isleaving = false;
  ActiveCustomer(true);
  curFacilitType = fType;
  GetNode().SetPosition(position);
  // Must precede MoveTo, since it plays idle and would replace the walk.
  animMgr->Spawn();
  specialCustomerBehaviour->Spawn();
  MoveTo(PlacePosition(FacilityPlaceType::entrance), [this] { EnterFacility(); });
}

void SpecialCustomer::MoveTo(Vec2 target, Action onArrival) {
  animMgr->PlayAnim(SpecialCustomerAnimType::walk);
  animMgr->FaceTowards(target);
  moveMgr->MoveTo(target, std::move(onArrival));
}

void SpecialCustomer::SetDirection(CharDirection direction) { animMgr->SetDirection(direction); }

void SpecialCustomer::Touched() {
  if (isleaving) return;
  specialCustomerBehaviour->Touched();
  animMgr->Flinch();
}

void SpecialCustomer::Leave() {
  if (isleaving) return;
  isleaving = true;
  const Vec2 door = PlacePosition(FacilityPlaceType::entrance);
  animMgr->FadeOutAt(door);
  MoveTo(door, [this] {
    // The behaviour gets its exit call before the manager is told that the visit is over.
    ExitFacility();
    SpecialCustomerMgr::Instance()->LeaveSpecialCustomer(*this);
  });
}

void SpecialCustomer::EnterFacility() {
  entered = true;
  animMgr->EnterFacility();
  specialCustomerBehaviour->EnterFacility();
}

void SpecialCustomer::ExitFacility() {
  animMgr->ExitFacility();
  specialCustomerBehaviour->ExitFacility();
}
