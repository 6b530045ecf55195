#pragma once

#include <array>

#include "engine/base/date_time.h"
#include "engine/scene/scene_singleton.h"
#include "world/areas/area_type.h"
#include "world/facilities/facility_type.h"

class TipCanvas;
class TipCasePlace;

/// The gold that waits in one facility's tip case.
struct TipState {
  FacilityType facilityType{};
  int stackedTip = 0;
};

/// Fills the tip cases once a minute, also for the time that the game was closed, and pays them
/// out.
class TipMgr : public SceneSingleton<TipMgr> {
 public:
  static constexpr const char* LAST_ADD_TIP_TIME_IDX = "LAST_ADD_TIP_TIME_IDX";
  /// Followed by the facility's name.
  static constexpr const char* STACKED_TIP_VALUE_IDX = "STACKED_TIP_VALUE_IDX";

  void StartGame();
  void UpdateGame() { UpdateTipState(); }
  void StartSwitch(AreaType aType);

  void OpenTip(FacilityType fType);
  // These take no more than the case holds.
  void ReceiveTip(FacilityType fType, int tip) { Collect(fType, tip, false); }
  void ReceiveTipAd(FacilityType fType, int tip) { Collect(fType, tip, true); }

  /// Null for anything but the bakery and the garden, as is the place.
  TipState* GetTipState(FacilityType fType);
  TipCasePlace* GetTipCasePlace(FacilityType fType) const;
  /// Whether a tip case stands there.
  bool CheckHaveTip(FacilityType fType) const;
  /// The gold of the whole minutes since `last`.
  int CalculateTip(DateTime last) const;
  /// Cuts the amounts down to the capacities, and shows them.
  void UpdateTipState();

  TipCanvas* tipCanvas = nullptr;

 private:
  void Awake() override;
  Routine TickEveryMinute();
  void AddTip();
  /// The amounts go first: tips earned while away would be lost if only the time were saved.
  void SaveTipsAndTime() const;
  void Collect(FacilityType fType, int tip, bool fromAd);
  void AddReward(FacilityType fType, int gold, bool fromAd);

  std::array<TipState, 2> tipStates{{{FacilityType::bakery}, {FacilityType::garden}}};
};
