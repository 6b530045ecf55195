/*
 * Takes a customer from choosing a menu to a cleared plate. Order picks the menu and has a bubble
 * opened, at once for take-away and after a random wait for dining in, and the bubble's callback
 * sends the next step. DineIn serves the plate, starts the meal timer and sends its next step when
 * that runs out. orderPanel marks an open order: the callback or ForceLeave empties it, whichever
 * comes first.
 */
#include "characters/customers/actions/meal_actions.h"

#include <utility>

#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "characters/customers/customer_state_mgr.h"
#include "characters/employees/employee_mgr.h"
#include "core/player/user_menu_loader.h"
#include "core/settings/game_setting.h"
#include "engine/base/random.h"
#include "kitchen/menus/menu_catalogue.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "services/photos/capture_mgr.h"
#include "world/furniture/plate.h"
#include "world/furniture/take_place.h"
#include "world/orders/order_mgr.h"

namespace {

constexpr float kTutorialMealSec = 3;

ObjectWithTakePlace* PlateOf(const Customer& customer) {
  return customer.takePlace ? customer.takePlace->objWithTakePlace : nullptr;
}

}  // namespace

void CustomerOrderAction::Order(OrderType orderType, BehaveType next) {
  customer->animMgr->PlayAnim(CustomerAnimType::idle);
  customer->SetCustomerState(CustomerState::waitOrder);
  const MenuData* menu = MenuLoader::Instance().GetRandomMenu(customer->curFacilitType);
  customer->SetMenu(menu);

  if (!menu) {
    customer->NextBehave(BehaveType::check_take_off);
  } else if (orderType == OrderType::dine_in) {
    StartRoutine(ProcessWaitDineInOrder(menu, next));
  } else {
    orderPanel = OrderMgr::Instance()->OrderTakeAway(*customer, *menu, WhenTaken(*menu, next));
  }
}

Routine CustomerOrderAction::ProcessWaitDineInOrder(const MenuData* menu, BehaveType next) {
  co_await Seconds(Random::Range(GameSetting::orderingWaitMinSec, GameSetting::orderingWaitMaxSec));
  customer->SetCustomerState(CustomerState::ordering);
  orderPanel = OrderMgr::Instance()->OrderDine(*customer, *menu, WhenTaken(*menu, next));
}

Callback<bool> CustomerOrderAction::WhenTaken(const MenuData& menu, BehaveType next) {
  // The menu is held by reference, so it must outlive the bubble. The order is counted even if the
  // customer was sent off meanwhile, but the emptied orderPanel then keeps the visit from moving
  // on.
  return [this, &menu, next](bool) {
    UserMenuLoader::Instance().OrderedMenu(menu.key, 1);
    if (std::exchange(orderPanel, nullptr)) customer->NextBehave(next);
  };
}

void CustomerOrderAction::ForceLeave(ForceLeaveType type) {
  if (OrderPanel* bubble = std::exchange(orderPanel, nullptr)) bubble->ActivePanel(false);
  // This also stops the wait before a dine-in order, so a customer sent off before its bubble
  // opened does not order later.
  CustomerAction::ForceLeave(type);
}

void CustomerDineInAction::DineIn(const MenuData& menu, BehaveType next) {
  if (ObjectWithTakePlace* plate = PlateOf(*customer)) plate->ServedMenu(menu);
  customer->animMgr->PlayAnim(CustomerAnimType::eating);
  EmployeeMgr::Instance()->StartServingOrder(*customer, menu);
  CaptureMgr::Instance()->OfferByChance(*customer);
  StartRoutine(ProceeDineIn(next));
}

float CustomerDineInAction::MealSec() const {
  if (IsTutorialing()) return kTutorialMealSec;
  // The multiplier scales the time, not the pace: 10 seconds at 0.5 make a meal of 5, so lower is
  // faster.
  return GameSetting::mealWaitSec * customer->stateMgr->GetMultiEatingSpeed();
}

Routine CustomerDineInAction::ProceeDineIn(BehaveType next) {
  customer->SetCustomerState(CustomerState::havingMeal);
  co_await Seconds(MealSec());
  FinishDineIn(next);
}

void CustomerDineInAction::FinishDineIn(BehaveType next) {
  // The plate is found through the seat, so it is cleared before the next step can give the seat
  // up.
  if (ObjectWithTakePlace* plate = PlateOf(*customer)) plate->Clear();
  customer->NextBehave(next);
}
