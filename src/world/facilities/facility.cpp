/*
 * Runs a facility's parts as a group, passing each stage of the game to the sub manager, the
 * furniture slots, the waypoints and the world canvas. `Init` has to come first, because it finds
 * the parts that the other methods loop over and search. The sub manager may be missing and is
 * tested at each use, but the canvas must be set before `Init`. Seats are not searched for; they
 * are added and removed through `AddTakePlace` and `RemoveTakePlace`.
 */
#include "world/facilities/facility.h"

#include "core/player/user_facility_loader.h"
#include "core/player/user_interior_loader.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "world/facilities/facility_mgr.h"
#include "world/facilities/facility_sub_mgr.h"
#include "world/furniture/interior_place.h"
#include "world/furniture/take_place.h"

void Facility::Init() {
  facilitySubMgr = GetNode().FindInChildren<FacilitySubMgr>();
  if (facilitySubMgr) {
    facilitySubMgr->InitMgr();
    facilitySubMgr->SetFacilityType(facilityType);
  }
  interiorPlaces = GetNode().FindAllInChildren<InteriorPlace>();
  for (InteriorPlace* place : interiorPlaces) {
    place->InitPlace();
    place->SetFacilityType(facilityType);
  }
  facilityPlaces = GetNode().FindAllInChildren<FacilityPlace>();
  for (FacilityPlace* place : facilityPlaces) {
    place->InitPlace();
    place->SetFacilityType(facilityType);
  }
  // The canvas comes last, when the places have been found and know their facility.
  worldCanvas->Init();
}

void Facility::StartGame() {
  if (facilitySubMgr) facilitySubMgr->StartGame();
  worldCanvas->StartGame();
  for (InteriorPlace* place : interiorPlaces) place->StartGame();
  for (FacilityPlace* place : facilityPlaces) place->StartGame();
  // A virtual call, so an unowned `Garden` hides itself here.
  UpdateFacility();
}

void Facility::StartSwitch(AreaType aType) {
  // Only the facility being entered is refreshed, before its parts hear of the switch.
  if (aType == areaType) UpdateFacility();
  if (facilitySubMgr) facilitySubMgr->StartSwitch(aType);
  // On entering, the sub manager's `StartSwitch` has run before this change, and the canvas's runs
  // after it.
  if (aType == areaType) FacilityMgr::Instance()->SetFacilityType(facilityType);
  worldCanvas->StartSwitch(aType);
}

void Facility::FinishSwitch(AreaType aType) {
  if (facilitySubMgr) facilitySubMgr->FinishSwitch(aType);
  worldCanvas->FinishSwitch(aType);
}

// Places are updated first, so the sub manager and the canvas work from the current furniture.
void Facility::UpdateFacility() {
  for (FacilityPlace* place : facilityPlaces) place->UpdatePlace();
  for (InteriorPlace* place : interiorPlaces) place->UpdatePlace();
  if (facilitySubMgr) facilitySubMgr->UpdateFacility();
  worldCanvas->UpdateCanvas();
}

void Facility::AddedFacility() {
  if (facilitySubMgr) facilitySubMgr->AddedFacility();
}

InteriorPlace* Facility::GetInteriorPlace(InteriorPlaceType pType) const {
  const auto found = std::ranges::find(interiorPlaces, pType, &InteriorPlace::interiorPlaceType);
  // A slot type that this facility lacks gives null, and the methods below then do nothing.
  return found == interiorPlaces.end() ? nullptr : *found;
}

void Facility::SetUpInterior(InteriorPlaceType pType, const std::string& key) {
  if (InteriorPlace* place = GetInteriorPlace(pType)) place->SetUpInterior(key);
}

void Facility::UpdateFacility(InteriorPlaceType pType) {
  if (InteriorPlace* place = GetInteriorPlace(pType)) place->UpdatePlace();
}

void Facility::ShowPurchasedEffect() {
  auto& userInteriors = UserInteriorLoader::Instance();
  for (const UserInteriorState* bought : userInteriors.GetJustPurchasedList()) {
    if (bought->facilityType != facilityType) continue;
    if (InteriorPlace* place = GetInteriorPlace(bought->placeType)) {
      place->ShowPurchasedEffect(bought->key);
    }
  }
  // Without this the next call would bounce the same pieces again.
  userInteriors.ClearJustPurchasedList();
}

FacilityPlace* Facility::GetFacilityPlace(FacilityPlaceType type) const {
  const auto found = std::ranges::find(facilityPlaces, type, &FacilityPlace::facilityPlaceType);
  return found == facilityPlaces.end() ? nullptr : *found;
}

const LookAroundPoint* Facility::GetRandomLookAroundPoint() const {
  // The cast gives null both for a missing place and for one of another class, so one test covers
  // the two.
  const auto* place =
      dynamic_cast<FacilityLookAroundPlace*>(GetFacilityPlace(FacilityPlaceType::look_around));
  return place ? place->GetRandomLookAroundPoint() : nullptr;
}

void Facility::AddTakePlace(TakePlace& seat) {
  // A seat listed twice would be drawn twice as often in `GetTakePlace`.
  if (std::ranges::count(takePlaces, &seat) == 0) takePlaces.push_back(&seat);
}

void Facility::RemoveTakePlace(TakePlace& seat) { std::erase(takePlaces, &seat); }

TakePlace* Facility::GetTakePlace() const {
  // The filter works on a copy, so taken seats stay registered. With seats A, B and C and B taken,
  // the draw is between A and C. The chosen seat is not marked here: until `taken` is set, another
  // call can return it too.
  std::vector<TakePlace*> ableToTakePlaces = takePlaces;
  std::erase_if(ableToTakePlaces, [](const TakePlace* seat) { return seat->taken; });
  auto* seat = Random::Pick(ableToTakePlaces);
  return seat ? *seat : nullptr;
}

bool Facility::Invite(const std::string& key) {
  // Without a sub manager no invitation succeeds.
  return facilitySubMgr && facilitySubMgr->Invite(key);
}

void Facility::TakeOffPlace(Customer& customer) {
  if (facilitySubMgr) facilitySubMgr->TakeOffPlace(customer);
}

void Facility::Leave(Customer& customer) {
  if (facilitySubMgr) facilitySubMgr->Leave(customer);
  // The facility does not record which waypoint a customer uses, so each one is told.
  for (FacilityPlace* place : facilityPlaces) place->Leave(customer);
}

void Garden::UpdateFacility() {
  const bool owned = UserFacilityLoader::Instance().CheckActiveFacility(facilityType);
  ActiveFacility(owned);
  // While the garden is not owned, its places, sub manager and canvas are not refreshed.
  if (owned) Facility::UpdateFacility();
}
