/*
 * Picks, for each step of a visit, the variant of the action that fits the kind of customer, and
 * passes the calls of a visit on to those picks. CustomerActionMgr gathers the categories below
 * its node and each category gathers its variants. InitMgr therefore has to run before
 * SetCustomerData, and SetCustomerData before Spawn, Leave or ForceLeave, which use curAction
 * without a check. A choice holds until the next SetCustomerData.
 */
#include "characters/customers/actions/customer_action.h"

#include <algorithm>

#include "characters/customers/customer.h"
#include "characters/customers/customer_catalogue.h"
#include "core/player/user_customer_loader.h"
#include "core/text/number_loader.h"
#include "engine/scene/node.h"
#include "world/orders/take_away_mgr.h"

int CustomerActionData::Count() const { return value.empty() ? 1 : NumberLoader::IntParse(value); }

float CustomerActionData::Percent() const {
  return value.empty() ? 0 : NumberLoader::FloatParse(value);
}

bool CustomerAction::RequestTakeAway() {
  return TakeAwayMgr::Instance()->RequestTakeAway(customer->curFacilitType, *customer,
                                                  /*checkChance=*/true);
}

bool CustomerAction::RequestBakeryTakeAway() {
  return customer->curFacilitType == FacilityType::bakery && RequestTakeAway();
}

void CustomerActionCategory::InitCategory(Customer& customer) {
  actions = GetNode().FindAllInChildren<CustomerAction>();
  for (CustomerAction* action : actions) action->InitAction(customer);
}

void CustomerActionCategory::SetCustomerData(const CustomerData& data) {
  const bool regular = UserCustomerLoader::Instance().CheckRegular(data.key);
  // The fallback runs per category: where the regular habit has no variant, the normal habit still
  // gets its turn, so a regular can show both habits in different categories. The last try passes
  // an empty value, which counts as 1 or as 0 percent.
  if (regular && Choose(data.regularActionType, data.regularActionValue)) return;
  if (Choose(data.normalActionType, data.normalActionValue)) return;
  Choose(CustomerActionType::normal, {});
}

bool CustomerActionCategory::Choose(CustomerActionType type, const std::string& value) {
  // A failed try leaves curAction null, so each category needs a normal variant for the last try
  // to find.
  curAction = GetCustomerAction(type);
  if (curAction) curAction->SetActionData({type, value});
  return curAction != nullptr;
}

CustomerAction* CustomerActionCategory::GetCustomerAction(CustomerActionType type) const {
  const auto found = std::ranges::find(actions, type, &CustomerAction::actionType);
  return found == actions.end() ? nullptr : *found;
}

void CustomerActionMgr::InitMgr(Customer& customer) {
  for (auto* category : GetNode().FindAllInChildren<CustomerActionCategory>()) {
    category->InitCategory(customer);
    actionCategorieDic[category->actionCategory] = category;
  }
}

void CustomerActionMgr::SetCustomerData(const CustomerData& data) {
  for (const auto& [_, category] : actionCategorieDic) category->SetCustomerData(data);
}

void CustomerActionMgr::Spawn() {
  for (const auto& [_, category] : actionCategorieDic) category->curAction->Spawn();
}

void CustomerActionMgr::ForceLeave(ForceLeaveType type) {
  for (const auto& [_, category] : actionCategorieDic) category->curAction->ForceLeave(type);
}

void CustomerActionMgr::Leave() {
  for (const auto& [_, category] : actionCategorieDic) category->curAction->Leave();
}

CustomerAction& CustomerActionMgr::GetCustomerAction(ActionCategory category) const {
  return *actionCategorieDic.at(category)->curAction;
}
