#pragma once

#include "world/facilities/facility_type.h"

struct BenefitData;
struct MenuData;

/// The sum of everything that changes the player's income, with the pay formulas that use it.
struct BenefitState {
  // From furniture and complete sets.
  int addPrice = 0;
  float multiPrice = 1;
  int addMinPerGold = 0;
  float multiMinPerGold = 1;
  int maxTipCapacityForBakery = 0;
  int maxTipCapacityForGargen = 0;
  float multiCmMakeSpd = 1;
  float auto_visit_per_min_garden = 0;
  float multiFastEat = 1;
  float multiFastMove = 1;

  // From running boosters.
  bool activeSubscriptionDoubleGold = false;
  bool activeSubscriptionInvite = false;
  bool activeSubscriptionAutoOrder = false;
  bool activeSubscriptionAutoGoldPick = false;

  // Written by the experts themselves.
  bool activeBakeryTakeAway = false;
  float bakeryTakeAwayChance = 0;  ///< Percent.
  int bakeryTakeAwayWaitListCount = 0;
  float goldPerMinBuff = 0;
  float expertMultiInviteValue = 0;
  int expertMultiAutoOrderValue = 0;

  bool autoAccept() const { return activeSubscriptionAutoOrder || expertMultiAutoOrderValue > 0; }
  bool autoGoldPick() const { return activeSubscriptionAutoGoldPick; }
  float multiTipcaseGold() const { return goldPerMinBuff + 1; }
  int multiTouchGold() const { return activeSubscriptionDoubleGold ? 2 : 1; }
  float multiInviteTouch() const {
    return expertMultiInviteValue + (activeSubscriptionInvite ? 2.0f : 1.0f);
  }

  /// Sums the owned furniture, set up or not, and the complete sets afresh. The boosters' and the
  /// experts' fields stay as they are.
  void SumOwnedBenefits();
  void Add(const BenefitData& benefit);

  /// What a customer pays for the menu at the player's level of it.
  int GetPayGoldWithBenefit(const MenuData& menu) const;
  int GetGoldWithBenefit(int value) const;
  /// The gold that each tip case gains in a minute.
  int GetMinPerGoldValue() const;
  int GetMaxTipCapacity(FacilityType fType) const;
};

/// The benefits in force. Outside the bakery scene there are none.
const BenefitState& CurrentBenefits();
