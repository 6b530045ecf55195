#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "world/areas/area_canvas.h"
#include "world/facilities/facility_sub_mgr.h"

class ExpertDisplay;
class G_CmPlace;
struct FacilityInfo;

/// The controls that show only in the garden, bought or not.
class GardenCanvas : public UnlockButtonCanvas {
 public:
  void InitCanvas() override;
  void StartSwitch(AreaType aType) override;
  void FinishSwitch(AreaType aType) override;
};

/// Brings customers into the garden: from the lane, as often as its furniture draws them, and from
/// the bakery. Only those from the lane count against the limit.
class GardenMgr : public FacilitySubMgr {
 public:
  void InitMgr() override;
  void StartGame() override;
  bool Invite(const std::string& key) override;
  void StartSwitch(AreaType aType) override;
  void FinishSwitch(AreaType aType) override;
  void AddedFacility() override;
  void UpdateFacility() override;
  void TakeOffPlace(Customer&) override { UpdateFacility(); }
  void Leave(Customer& customer) override;
  FacilityPlace* GetExit() override;

  /// Takes over a customer who has walked out of the bakery's view.
  void EnterFacilityFrom(FacilityType from, Customer& cus);
  /// False when the coffee machine's queue does not take the customer.
  bool WaitCafe(Customer& customer);
  bool CheckAbleToEnter() const;

  GardenCanvas* gardenCanvas = nullptr;
  std::vector<ExpertDisplay*> expertDisaplays;
  std::vector<FacilityPlace*> outsideSpawns;
  std::vector<FacilityPlace*> exits;
  FacilityPlace* spawnFromBakery = nullptr;
  FacilityPlace* entranceFromBakery = nullptr;
  G_CmPlace* curCmPlace = nullptr;
  std::vector<Customer*> curCustomers;

 private:
  Routine ProcessInviteFromOutSide();
  Vec2 RandomOutsidePosition() const;
  void EnterFacility(Customer& customer, Vec2 from);

  /// The bakery's row: the two facilities share one limit.
  const FacilityInfo* facilityInfo = nullptr;
};
