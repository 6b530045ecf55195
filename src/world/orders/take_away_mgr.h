#pragma once

#include "engine/scene/scene_singleton.h"
#include "world/facilities/facility_type.h"

class BakeryCashierExpertBehaviour;
class Customer;
class FacilityTakeAwayPlace;
class GardenMgr;

/// Sends a customer who wants something to take away to whoever can serve it: the cashier in the
/// bakery, the coffee machine in the garden.
class TakeAwayMgr : public SceneSingleton<TakeAwayMgr> {
 public:
  void StartGame();
  /// Call when a cashier comes on duty or goes off.
  void UpdateGame();

  /// True when the customer is now in a queue, whose server will send it on.
  bool RequestTakeAway(FacilityType fType, Customer& customer, bool checkChance);
  /// Null for a facility without a counter.
  FacilityTakeAwayPlace* GetFacilityTakeAwayPlace(FacilityType fType) const;

 private:
  FacilityTakeAwayPlace* bakeryTakeAwayPlace = nullptr;
  BakeryCashierExpertBehaviour* bakeryCashier = nullptr;
  GardenMgr* gardenMgr = nullptr;
};
