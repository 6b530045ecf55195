/*
 * Turns owned furniture and complete sets into running totals, and applies those totals to
 * payouts. The sum first resets the totals, then passes each benefit to `Add`, which puts it in a
 * flat or a multiplying field. The pay formulas only read these fields, so a change in ownership
 * shows in them after the next sum.
 */
#include "world/benefits/benefit_state.h"

#include "core/player/user_interior_loader.h"
#include "core/player/user_set_package_loader.h"
#include "engine/base/saturate.h"
#include "kitchen/menus/menu_catalogue.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/benefits/benefit_mgr.h"

namespace {

// Multiplying benefits come in percent: a value of 25 adds 0.25 to its multiplier.
constexpr float kPercent = 0.01f;

bool OnlyFurnitureGives(BenefitType type) {
  return type == BenefitType::cm_make_spd || type == BenefitType::auto_visit_per_min_garden;
}

}  // namespace

void BenefitState::SumOwnedBenefits() {
  // `Add` only accumulates, so without this reset a second sum would count everything twice.
  // Multipliers start at 1, which leaves amounts unchanged.
  addPrice = addMinPerGold = maxTipCapacityForBakery = maxTipCapacityForGargen = 0;
  multiPrice = multiMinPerGold = multiCmMakeSpd = 1;
  auto_visit_per_min_garden = 0;

  for (const UserInteriorState* owned : UserInteriorLoader::Instance().GetOwnInteriorState()) {
    const InteriorData* interior =
        InteriorLoader::Instance().GetInteriorData(owned->facilityType, owned->key);
    // A saved piece without a catalogue row gives nothing.
    if (!interior) continue;
    for (const BenefitData& benefit : interior->benefitDatas) Add(benefit);
  }
  for (const SetPackageData& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    if (!UserSetPackageLoader::Instance().CheckOwnAllElement(set.key)) continue;
    for (const BenefitData& benefit : set.benefitDatas) {
      // A set's share of these types is skipped, while a furniture piece's is counted above.
      if (!OnlyFurnitureGives(benefit.benefitType)) Add(benefit);
    }
  }
}

void BenefitState::Add(const BenefitData& benefit) {
  const float value = benefit.GetValue();
  // The fraction is cut from each benefit, not from the total: two of 1.5 add 2, not 3.
  const auto addTo = [value](int& sum) { sum = SaturatingAdd(sum, TruncateToInt(value)); };
  switch (benefit.benefitType) {
    // Percentages add up and do not compound: 10 and 20 give 1.3, not 1.32.
    case BenefitType::multi_pay_tip: multiPrice += value * kPercent; break;
    case BenefitType::add_pay_tip: addTo(addPrice); break;
    case BenefitType::multi_min_per_gold: multiMinPerGold += value * kPercent; break;
    case BenefitType::add_min_per_gold: addTo(addMinPerGold); break;
    case BenefitType::max_tip_capacity: addTo(maxTipCapacityForBakery); break;
    case BenefitType::max_tip_capacity_garden: addTo(maxTipCapacityForGargen); break;
    case BenefitType::cm_make_spd: multiCmMakeSpd += value * kPercent; break;
    case BenefitType::auto_visit_per_min_garden: auto_visit_per_min_garden += value; break;
    case BenefitType::multi_fast_eat:
    case BenefitType::multi_fast_move:
    case BenefitType::add_take_place: break;
  }
}

int BenefitState::GetPayGoldWithBenefit(const MenuData& menu) const {
  return GetGoldWithBenefit(menu.GetValue());
}

int BenefitState::GetGoldWithBenefit(int value) const {
  // The flat bonus goes in before the multiplier: 100 with `addPrice` 20 and `multiPrice` 1.5
  // gives 180, not 170.
  return TruncateToInt(multiPrice * static_cast<float>(SaturatingAdd(value, addPrice)));
}

int BenefitState::GetMinPerGoldValue() const {
  // There is no base amount, so multipliers alone leave this at 0.
  return TruncateToInt(multiMinPerGold * static_cast<float>(addMinPerGold));
}

int BenefitState::GetMaxTipCapacity(FacilityType fType) const {
  if (fType == FacilityType::bakery) return maxTipCapacityForBakery;
  return fType == FacilityType::garden ? maxTipCapacityForGargen : 0;
}

const BenefitState& CurrentBenefits() {
  // Static, so that the returned reference stays valid. Its default values change no price.
  static constexpr BenefitState kNone;
  const BenefitMgr* mgr = BenefitMgr::Instance();
  return mgr ? mgr->benefitState : kNone;
}
