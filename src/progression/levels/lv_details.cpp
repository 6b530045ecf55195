/*
 * Works out the figures that the level window shows about the café's earnings. A
 * UserEffectDetailContainer gathers the lines below its node in InitContainer, which must come
 * before the first UpdateContainer. Each refresh then calls UpdatePanel on the lines, which asks
 * the virtual Figure for a text: the class decides the source, and benefitType decides the figure.
 * The lines store no result, so a refresh reads the player's state anew.
 */
#include "progression/levels/lv_details.h"

#include <algorithm>
#include <numeric>

#include "characters/employees/employee_catalogue.h"
#include "core/player/user_employee_loader.h"
#include "core/player/user_facility_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_set_package_loader.h"
#include "core/text/decimal_text.h"
#include "core/text/text_loader.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "kitchen/menus/menu_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/benefits/benefit_state.h"
#include "world/wealth/currency_catalogue.h"

namespace {

using enum BenefitType;

// The empty case is caught first, because std::ranges::max must not be given an empty range.
template <class Number>
Number Highest(const std::vector<Number>& values) {
  return values.empty() ? 0 : std::ranges::max(values);
}

// Summing from 0.0 makes the total a double, so large prices do not overflow an int and the
// division keeps its fraction. Without values the result is 0, which avoids dividing by zero.
template <class Number>
int RoundedAverage(const std::vector<Number>& values) {
  if (values.empty()) return 0;
  return RoundToInt(std::accumulate(values.begin(), values.end(), 0.0) / values.size());
}

}  // namespace

// An empty figure leaves the label with the text it already has.
void UserEffectDetailInfoPanel::UpdatePanel() {
  if (std::string figure = Figure(); !figure.empty()) valueText->SetText(std::move(figure));
}

std::string UserInteriorDetailInfoPanel::Figure() const {
  const BenefitState& benefits = CurrentBenefits();
  switch (benefitType) {
    case max_tip_capacity: return CurrencyLoader::ConvertPrice(benefits.maxTipCapacityForBakery);
    case add_min_per_gold: return "+" + CurrencyLoader::ConvertPrice(benefits.addMinPerGold);
    case add_pay_tip: return fmt::format("+{}", benefits.addPrice);
    default: return "";
  }
}

// Owned menus whose key is not in the catalogue are left out. Prices of 10, 20 and 60 give 60 as
// the highest and 30 as the average, and a player who owns none sees 0.
std::string UserMenuDetailInfoPanel::Figure() const {
  std::vector<int> prices;
  for (const UserMenuState* state : UserMenuLoader::Instance().GetOwnUserMenuStates(menuType)) {
    const MenuData* menu = MenuLoader::Instance().GetMenuData(state->key);
    if (menu) prices.push_back(menu->GetValue(state));
  }
  switch (benefitType) {
    case multi_pay_tip: return fmt::format("<sprite=1>{}", Highest(prices));
    case add_pay_tip: return fmt::format("<sprite=1>{}", RoundedAverage(prices));
    default: return "";
  }
}

std::string UserWaiterDetailInfoPanel::Figure() const {
  std::vector<float> tips;
  for (const UserEmployeeState* state : UserEmployeeLoader::Instance().GetSetUpEmployee()) {
    const EmployeeData* waiter = EmployeeLoader::Instance().GetEmployeeData(state->key);
    if (waiter) tips.push_back(waiter->GeMultiTip(state->lv));
  }
  // The two benefit types swap roles compared with the menu lines: multi_pay_tip is the average
  // here, and add_pay_tip the highest. The average is rounded to a whole percentage, while the
  // highest goes to DecimalText unrounded.
  switch (benefitType) {
    case multi_pay_tip: return fmt::format("{}%", RoundedAverage(tips));
    case add_pay_tip: return DecimalText(Highest(tips)) + "%";
    default: return "";
  }
}

// A set counts once every element of it is owned. Complete sets worth "5" and "10" beside an
// incomplete one worth "20" show "+15". Values are stored as text, and one that does not parse
// adds 0. The sum stops at the limit of int instead of wrapping round.
std::string UserSetPackageDetailInfoPanel::Figure() const {
  if (benefitType != add_min_per_gold && benefitType != add_pay_tip) return "";
  int sum = 0;
  for (const SetPackageData& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    if (!UserSetPackageLoader::Instance().CheckOwnAllElement(set.key)) continue;
    for (const BenefitData& benefit : set.benefitDatas) {
      if (benefit.benefitType != benefitType) continue;
      sum = SaturatingAdd(sum, ParseInt(benefit.benefitValue).value_or(0));
    }
  }
  return fmt::format("+{}", sum);
}

std::string UserGardenDetailContainer::Figure() const {
  const BenefitState& benefits = CurrentBenefits();
  switch (benefitType) {
    case max_tip_capacity_garden:
      return CurrencyLoader::ConvertPrice(benefits.maxTipCapacityForGargen);
    case auto_visit_per_min_garden:
      return Format(Localized("per_min_count_customer"),
                    DecimalText(benefits.auto_visit_per_min_garden));
    // The multiplier is shown as its gain over 1, so 1.25 reads as 25%.
    case cm_make_spd: return fmt::format("{}%", RoundToInt((benefits.multiCmMakeSpd - 1) * 100));
    default: return "";
  }
}

// The search happens once, so lines added below the node later are not refreshed.
void UserEffectDetailContainer::InitContainer() {
  userEffectDetailInfoPanels = GetNode().FindAllInChildren<UserEffectDetailInfoPanel>();
}

void UserEffectDetailContainer::UpdateContainer() {
  const bool needsGarden = userEffectDetailType == UserEffectDetailType::cafeMenu ||
                           userEffectDetailType == UserEffectDetailType::garden;
  // Visibility is decided anew on every call, so a group that was hidden appears at the first
  // refresh after the garden opens. While hidden, its lines are not computed.
  SetActive(!needsGarden ||
            UserFacilityLoader::Instance().CheckActiveFacility(FacilityType::garden));
  if (!IsActive()) return;
  for (UserEffectDetailInfoPanel* panel : userEffectDetailInfoPanels) panel->UpdatePanel();
}
