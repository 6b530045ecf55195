#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "world/areas/area.h"
#include "world/areas/area_canvas.h"
#include "world/facilities/facility_sub_mgr.h"

class FacilityWaitLinePlace;
class TakePlace;
struct FacilityInfo;

/// The bakery area's manager. The facility's manager does all the work.
class BakeryGameMgr : public AreaSubMgr {};

/// The controls that show only in the bakery.
class BakeryCanvas : public UnlockButtonCanvas {
 public:
  void InitCanvas() override;
};

/// Brings customers into the bakery. An invited customer walks to a free seat, or joins the line
/// outside until one frees up. A timer, and a burst on each new day, invite some unasked.
class BakeryMgr : public FacilitySubMgr {
 public:
  static constexpr const char* INIT_AUTO_BAKERY_INVITE_TIME_IDX =
      "INIT_AUTO_BAKERY_INVITE_TIME_IDX";

  void InitMgr() override;
  void StartGame() override;
  bool Invite(const std::string& key) override;
  void StartSwitch(AreaType aType) override;
  void FinishSwitch(AreaType aType) override;
  void UpdateFacility() override;
  void TakeOffPlace(Customer&) override { UpdateFacility(); }
  void Leave(Customer& customer) override;
  FacilityPlace* GetExit() override { return entrancePlace; }

  BakeryCanvas* bakeryCanvas = nullptr;
  std::vector<Customer*> curCustomers;
  /// First in line first.
  std::vector<Customer*> waitCusList;

 private:
  Routine ProcessCustomerInvite();
  void CheckWelcomeBack();
  Routine ProcessInitInvite();
  void SendToSeat(Customer& customer, TakePlace& seat);
  void EnterFacility(Customer& customer);
  void WaitTakePlace(Customer& customer);
  void SortWaitList();

  const FacilityInfo* facilityInfo = nullptr;
  FacilityPlace* spawnPlace = nullptr;
  FacilityPlace* entrancePlace = nullptr;
  FacilityWaitLinePlace* waitLinePlace = nullptr;
};
