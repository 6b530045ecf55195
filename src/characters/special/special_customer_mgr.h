#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/scene/scene_singleton.h"
#include "world/facilities/facility_type.h"

class SpecialCustomer;
struct SpecialCustomerData;

/// When one kind comes next, by the device's clock. It is not saved.
struct SpecialCustomSpawn {
  void SetSpawnTime();
  bool IsDue() const;

  std::string key;
  bool own = false;
  int rangeMinSec = 0;
  int rangeMaxSec = 0;  ///< Excluded.
  DateTime spawnTime{};
};

/// Sends each special customer that the player has met into the bakery on a timer of its own, and
/// passes taps on to them.
class SpecialCustomerMgr : public SceneSingleton<SpecialCustomerMgr> {
 public:
  void StartGame();
  /// Reads again which kinds the player has met.
  void UpdateGame();

  /// An empty key draws among the kinds met. Does nothing while that kind is present.
  void Invite(FacilityType fType, std::string key);
  /// The end of its visit.
  void LeaveSpecialCustomer(SpecialCustomer& customer);

  std::function<SpecialCustomer&(Node& parent, const SpecialCustomerData&)> customerTemplate;
  /// Those who are out in the world, at most one of each kind.
  std::vector<SpecialCustomer*> curSpecialCustomers;

 private:
  /// Null for a kind that the catalogue lacks.
  SpecialCustomer* GetSpecialCustomer(const std::string& key);
  Routine ProcessSpawn();
  Routine ProcessTouch();

  std::map<std::string, SpecialCustomer*> poolingSpecialCustomers;
  std::vector<SpecialCustomSpawn> specialCustomSpawns;
  RoutineHandle spawnCor;
  RoutineHandle touchCor;
};
