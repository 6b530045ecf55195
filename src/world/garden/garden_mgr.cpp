/*
 * Brings customers into the garden and passes updates on to its parts. A routine calls `Invite` at
 * the rate a benefit sets; each customer it brings is kept in `curCustomers` until `Leave`, which
 * makes room for another. Customers from the bakery come through `EnterFacilityFrom` and are not
 * listed. `StartGame` has to run first, as it finds the limit and the coffee machine.
 */
#include "world/garden/garden_mgr.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "characters/experts/expert_display.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/scene/node.h"
#include "kitchen/garden_menu/garden_menu.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/benefits/benefit_state.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_catalogue.h"
#include "world/garden/coffee_machine.h"

void GardenCanvas::InitCanvas() {
  UnlockButtonCanvas::InitCanvas();
  ActiveCanvas(false);
}

void GardenCanvas::StartSwitch(AreaType aType) {
  // Hidden as soon as a switch away begins, but shown again only when a switch to the garden has
  // finished.
  if (aType != AreaType::garden) ActiveCanvas(false);
}

void GardenCanvas::FinishSwitch(AreaType aType) {
  if (aType != AreaType::garden) return;
  ActiveCanvas(true);
  UpdateCanvas();
}

void GardenMgr::InitMgr() {
  SetFacilityType(FacilityType::garden);
  gardenCanvas->InitCanvas();
}

void GardenMgr::StartGame() {
  gardenCanvas->StartGame();
  curCustomers.clear();
  facilityInfo = FacilityLoader::Instance().GetFacilityInfo(FacilityType::bakery);
  // Null when the slot is absent or of another type; `UpdateFacility` and `WaitCafe` both allow
  // for that.
  curCmPlace = dynamic_cast<G_CmPlace*>(GetFacility().GetInteriorPlace(InteriorPlaceType::g_cm));
  // An unsold garden is hidden next, which ends this until `AddedFacility`.
  StartRoutine(ProcessInviteFromOutSide());
}

void GardenMgr::StartSwitch(AreaType aType) { gardenCanvas->StartSwitch(aType); }

void GardenMgr::FinishSwitch(AreaType aType) {
  for (ExpertDisplay* display : expertDisaplays) display->FinishSwitch(aType);
  gardenCanvas->FinishSwitch(aType);
}

void GardenMgr::AddedFacility() {
  // Ends a routine that may still be running, since two of them would invite at twice the rate.
  StopAllRoutines();
  StartRoutine(ProcessInviteFromOutSide());
  Invite({});
}

void GardenMgr::UpdateFacility() {
  if (curCmPlace) curCmPlace->UpdatePlace();
  gardenCanvas->UpdateCanvas();
  for (ExpertDisplay* display : expertDisaplays) display->CheckDisplay();

  GardenMenuMgr::Instance()->UpdateMgr();
}

Routine GardenMgr::ProcessInviteFromOutSide() {
  // Adds up parts of a customer second by second: 30 per minute adds 0.5 each time, so one comes
  // every two seconds, and 120 brings two each second.
  float due = 0;
  while (true) {
    while (IsTutorialing()) co_await NextFrame();
    if (due >= 1) {
      for (int i = TruncateToInt(due); i > 0 && CheckAbleToEnter(); --i) Invite({});
      // Cleared even when the limit cut the loop short, so that no backlog bursts in once there is
      // room.
      due = 0;
    }
    co_await Seconds(1);
    due += CurrentBenefits().auto_visit_per_min_garden / 60;
  }
}

bool GardenMgr::CheckAbleToEnter() const {
  return facilityInfo && std::ssize(curCustomers) < facilityInfo->maxWaitingCount;
}

bool GardenMgr::Invite(const std::string& key) {
  if (!CheckAbleToEnter()) return false;
  Customer* customer = SpawnInvited(key, RandomOutsidePosition());
  if (!customer) return false;
  curCustomers.push_back(customer);
  EnterFacility(*customer, RandomOutsidePosition());
  return true;
}

// Needs at least one point in `outsideSpawns`, whereas `GetExit` answers null for an empty list.
Vec2 GardenMgr::RandomOutsidePosition() const { return (*Random::Pick(outsideSpawns))->Position(); }

void GardenMgr::EnterFacilityFrom(FacilityType from, Customer& cus) {
  if (from != FacilityType::bakery) return;
  cus.GetNode().SetPosition(spawnFromBakery->Position());
  cus.animMgr->ExitFacility();
  EnterFacility(cus, entranceFromBakery->Position());
}

void GardenMgr::EnterFacility(Customer& customer, Vec2 from) {
  customer.MoveTo(from, [&customer] { customer.EnterFacility(FacilityType::garden); });
}

bool GardenMgr::WaitCafe(Customer& customer) {
  return curCmPlace && curCmPlace->WaitCafe(customer);
}

void GardenMgr::Leave(Customer& customer) {
  // Does nothing for a customer from the bakery, who was not listed, so the count against the
  // limit stays right.
  std::erase(curCustomers, &customer);
  UpdateFacility();
}

FacilityPlace* GardenMgr::GetExit() {
  auto* exit = Random::Pick(exits);
  return exit ? *exit : nullptr;
}
