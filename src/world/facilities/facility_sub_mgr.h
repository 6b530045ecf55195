#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "world/areas/area_type.h"
#include "world/facilities/facility_type.h"

class Customer;
class Facility;
class FacilityPlace;

/// The base of a facility's own manager, which decides how customers come and where they go.
class FacilitySubMgr : public Component {
 public:
  virtual void InitMgr() {}
  virtual void SetFacilityType(FacilityType fType) { facilityType = fType; }
  virtual void StartGame() {}
  /// Brings in one customer, of a drawn kind when `key` is empty. False when it is refused.
  virtual bool Invite(const std::string& /*key*/) { return false; }
  virtual void StartSwitch(AreaType) {}
  virtual void FinishSwitch(AreaType) {}
  /// The facility has just been bought.
  virtual void AddedFacility() {}
  virtual void UpdateFacility() {}
  /// The customer got up from its seat.
  virtual void TakeOffPlace(Customer&) {}
  /// The customer has set off for the exit.
  virtual void Leave(Customer&) {}
  virtual FacilityPlace* GetExit() { return nullptr; }

  FacilityType facilityType{};

 protected:
  Facility& GetFacility() const;
  /// Puts a new customer into the world and counts the invitation. Null when there is no such kind.
  static Customer* SpawnInvited(const std::string& key, Vec2 position);
};
