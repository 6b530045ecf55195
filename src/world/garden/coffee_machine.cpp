/*
 * Runs the queue at the coffee machine and makes one coffee at a time. `WaitCafe` adds a customer
 * and sends everybody to their spot; whoever arrives at spot 0 has an order taken, which starts
 * `ProcessMake`. That routine ends by sending the customer off to pay and moving the others up,
 * and the next arrival at the front starts it again.
 */
#include "world/garden/coffee_machine.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "core/player/user_menu_loader.h"
#include "engine/base/saturate.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/menus/menu_catalogue.h"
#include "progression/quests/quest_catalogue.h"
#include "world/benefits/benefit_state.h"
#include "world/orders/order_mgr.h"

namespace {

constexpr size_t kLongestQueue = 5;
constexpr float kQueueGap = 0.75f;
constexpr float kOrderSec = 2;
constexpr float kWarmUpSec = 0.75f;
constexpr float kProgressStepSec = 0.5f;

}  // namespace

void CMMakeStatePanel::SetFillAmount(float amount) {
  amount = Clamp01(amount);
  progressImg->SetFillAmount(amount);
  progressText->SetText(fmt::format("{0}%", RoundToInt(amount * 100)));
}

void G_CmPlace::InitPlace() {
  InteriorPlace::InitPlace();
  statePanel->ActivePanel(false);
  startMakeObj->SetActive(false);
}

Vec2 G_CmPlace::GetWaitPosition(int i) const {
  // Only the direction of `waitListDir` counts, not its length: spot 2 is always 1.5 from the
  // start.
  return startWaitTr->Position() + Normalized(waitListDir) * static_cast<float>(i) * kQueueGap;
}

bool G_CmPlace::WaitCafe(Customer& customer) {
  if (waitCustomers.size() >= kLongestQueue) return false;
  if (UserMenuLoader::Instance().GetOwnUserMenuStates(MenuType::coffee).empty()) return false;
  waitCustomers.push_back(&customer);
  SortWaitList();
  return true;
}

void G_CmPlace::SortWaitList() {
  // Everybody is sent again, even those already in place, so the front customer's arrival can be
  // reported twice. `making` stops that from ordering a second coffee.
  for (int i = 0; i < std::ssize(waitCustomers); ++i) {
    Customer* customer = waitCustomers[i];
    customer->MoveTo(GetWaitPosition(i), [this, customer, i] {
      customer->animMgr->PlayAnim(CustomerAnimType::idle);
      customer->SetDirection(charDirection);
      if (i == 0) TakeOrder(*customer);
    });
  }
}

void G_CmPlace::TakeOrder(Customer& customer) {
  if (making) return;
  const auto& menus = MenuLoader::Instance();
  const MenuData* menu = menus.GetRandomMenu(facilityType);
  const CoffeeMenuData* coffee = menu ? menus.GetCoffeeMenuData(menu->key) : nullptr;
  if (!coffee) return;

  making = true;
  customer.SetMenu(menu);
  orderPanel = OrderMgr::Instance()->OrderTakeAway(customer, *menu);
  customer.SetCustomerState(CustomerState::ordering);
  StartRoutine(ProcessMake(&customer, coffee));
}

Routine G_CmPlace::ProcessMake(Customer* customer, const CoffeeMenuData* menu) {
  co_await Seconds(kOrderSec);
  startMakeObj->SetActive(true);
  orderPanel->ActivePanel(false);
  co_await Seconds(kWarmUpSec);

  QuestLoader::Instance().AddMission(QuestMissionType::take_order_count);
  startMakeObj->SetActive(false);
  statePanel->ActivePanel(true);
  statePanel->SetFillAmount(0);
  // `makeSpd` is used as a time in seconds: 6 with a benefit of 1.5 takes 4 s.
  const float makeSec = menu->makeSpd / CurrentBenefits().multiCmMakeSpd;
  // Time passes in half seconds, so it is rounded up: 1.2 s takes three steps, and the last fill
  // of 1.25 is clamped to 100%.
  for (float progress = 0; progress < makeSec;) {
    co_await Seconds(kProgressStepSec);
    progress += kProgressStepSec;
    statePanel->SetFillAmount(progress / makeSec);
  }

  UserMenuLoader::Instance().OrderedMenu(menu->key, 1);
  statePanel->ActivePanel(false);
  customer->NextBehave(BehaveType::pay_for_take_away);
  customer->SetCustomerState(CustomerState::waiting);
  // Must come before `SortWaitList`, which gives out spots by index: the second customer is now at
  // index 0.
  std::erase(waitCustomers, customer);
  // Before the queue moves up: the next customer may stand within reach already.
  making = false;
  SortWaitList();
}
