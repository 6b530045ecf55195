#pragma once

#include "engine/scene/scene_singleton.h"
#include "world/benefits/benefit_state.h"

/// Keeps the scene's benefits in step with what the player owns and with the running boosters.
class BenefitMgr : public SceneSingleton<BenefitMgr> {
 public:
  /// Sums everything afresh, but for the experts' fields, and redraws what depends on it.
  void UpdateBenefit();
  void StartGame() { UpdateBenefit(); }
  void UpdateGame() { UpdateBenefit(); }

  int GetPayGoldWithBenefit(const MenuData& menu) const {
    return benefitState.GetPayGoldWithBenefit(menu);
  }
  int GetGoldWithBenefit(int value) const { return benefitState.GetGoldWithBenefit(value); }
  int GetMinPerGoldValue() const { return benefitState.GetMinPerGoldValue(); }
  int GetMaxTipCapacity(FacilityType fType) const { return benefitState.GetMaxTipCapacity(fType); }

  BenefitState benefitState;
};

/// Short for the scene's `BenefitMgr::UpdateBenefit`. Does nothing in a scene without one.
void RefreshBenefits();
