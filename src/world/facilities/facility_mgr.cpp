/*
 * Keeps one pointer per facility type and passes the game's calls on to the facilities. Awake
 * fills the map, so a lookup before it finds nothing. Starting the game and switching areas reach
 * every registered facility, while UpdateGame and the purchase effect go to the current one alone.
 * A call for a type that is not in the map does nothing.
 */
#include "world/facilities/facility_mgr.h"

#include "core/events/listener_mgr.h"
#include "engine/paths/path_finder.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_catalogue.h"

void FacilityMgr::Awake() {
  PathFinder::Instance()->Scan();
  FacilityLoader::Instance().SetFacility(curFacilityType);
  for (Facility* facility : Scenes::Root().FindAllInChildren<Facility>()) {
    // A second facility of the same type would replace the first in the map, though both are
    // initialised.
    facilitieDic[facility->facilityType] = facility;
    facility->Init();
  }
}

Facility* FacilityMgr::GetFacility(FacilityType fType) const {
  const auto found = facilitieDic.find(fType);
  return found == facilitieDic.end() ? nullptr : found->second;
}

void FacilityMgr::StartGame() {
  for (const auto& [type, facility] : facilitieDic) facility->StartGame();
  // The current facility is looked up when the event fires, so a later SetFacilityType is
  // respected.
  ListenerMgr::Instance()->AddListener(ListenerType::purchase_interior_effect, *this, [this] {
    if (Facility* facility = curFacility()) facility->ShowPurchasedEffect();
  });
}

void FacilityMgr::StartSwitch(AreaType aType) {
  for (const auto& [type, facility] : facilitieDic) facility->StartSwitch(aType);
}

void FacilityMgr::FinishSwitch(AreaType aType) {
  for (const auto& [type, facility] : facilitieDic) facility->FinishSwitch(aType);
}

void FacilityMgr::UpdateGame() {
  if (Facility* facility = curFacility()) facility->UpdateFacility();
}

void FacilityMgr::AddedFacility(FacilityType fType) {
  if (Facility* facility = GetFacility(fType)) facility->AddedFacility();
}

void FacilityMgr::SetUpInterior(FacilityType fType, InteriorPlaceType pType,
                                const std::string& key) {
  if (Facility* facility = GetFacility(fType)) facility->SetUpInterior(pType, key);
}
