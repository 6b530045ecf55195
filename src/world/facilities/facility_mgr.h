#pragma once

#include <map>
#include <string>

#include "engine/scene/scene_singleton.h"
#include "shop/interiors/interior_type.h"
#include "world/areas/area_type.h"
#include "world/facilities/facility_type.h"

class Facility;

/// The registry of the scene's facilities. It knows which one the player looked at last.
class FacilityMgr : public SceneSingleton<FacilityMgr> {
 public:
  /// Null for a type that the scene lacks.
  Facility* GetFacility(FacilityType fType) const;
  Facility* curFacility() const { return GetFacility(curFacilityType); }
  void SetFacilityType(FacilityType fType) { curFacilityType = fType; }

  /// Brings the current facility in line with the saved state.
  void UpdateGame();
  void AddedFacility(FacilityType fType);
  void SetUpInterior(FacilityType fType, InteriorPlaceType pType, const std::string& key);

  void StartGame();
  void StartSwitch(AreaType aType);
  void FinishSwitch(AreaType aType);

  /// Stays as it is in an area without a facility.
  FacilityType curFacilityType = FacilityType::bakery;

 private:
  void Awake() override;

  std::map<FacilityType, Facility*> facilitieDic;
};
