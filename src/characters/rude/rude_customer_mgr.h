#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/scene_singleton.h"
#include "world/facilities/facility_type.h"

class RudeCustomer;
class RudeWarningCanvas;
struct RudeCustomerData;

/// Sends one of the rude customers that the player has met into the bakery every few minutes, one
/// at a time, and passes taps on to it.
class RudeCustomerMgr : public SceneSingleton<RudeCustomerMgr> {
 public:
  void StartGame() { ScheduleNextVisit(); }

  /// Does nothing while another is present, or for a kind that the catalogue lacks.
  void Invite(FacilityType fType, const std::string& key);
  /// Null between visits.
  RudeCustomer* GetCurRudeCustomer() const { return curRudeCustomer; }
  /// The end of its visit.
  void LeaveRudeCustomer(RudeCustomer& customer);

  std::function<RudeCustomer&(Node& parent, const RudeCustomerData&)> customerTemplate;
  RudeWarningCanvas* warningCanvas = nullptr;

 private:
  void Awake() override;
  void ScheduleNextVisit();
  RudeCustomer& GetRudeCustomer(const RudeCustomerData& data);
  Routine ProcessSpawn();
  Routine ProcessTouch();

  /// One of each kind that has come so far.
  std::map<std::string, RudeCustomer*> poolingCustomers;
  RudeCustomer* curRudeCustomer = nullptr;
  RoutineHandle spawnCor;
  RoutineHandle touchCor;
};
