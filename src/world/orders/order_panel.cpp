/*
 * Runs an order bubble from the moment it is filled in until its order is taken. SetOrder shows
 * the picture for the customer's facing, and a dine-in bubble then starts a countdown. A tap, the
 * end of the countdown or the auto-accept effect all lead to TakeOrder, which hides the bubble and
 * reports to the callback.
 */
#include "world/orders/order_panel.h"

#include <utility>

#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "core/settings/game_setting.h"
#include "core/sound/sound_mgr.h"
#include "engine/ui/image.h"
#include "kitchen/menus/menu_catalogue.h"
#include "progression/quests/quest_catalogue.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/benefits/benefit_state.h"

namespace {

constexpr float kAutoAcceptEffectSec = 0.8f;

}  // namespace

void OrderInfoPanel::SetThum(const Sprite& thum) { thumImg->SetSprite(thum); }

void OrderAutoAcceptEffectPanel::StartEffect() {
  // A repeated call while the effect plays does nothing, so one showing starts one timer.
  if (IsShown()) return;
  SetActive(true);
  anim->SetTrigger("active");
  After(kAutoAcceptEffectSec, [this] { orderPanel->TakeOrder(); });
}

void OrderPanel::SetOrder(Customer& orderer, const MenuData& menu, Callback<bool> onTaken) {
  customer = &orderer;
  menuData = &menu;
  endCallback = std::move(onTaken);
  GetNode().SetPosition(orderer.Position());

  // One panel must match the customer's facing, since curInfoPanel is used right after the loop.
  for (OrderInfoPanel* panel : stateInfoPanel) {
    const bool fits = panel->charDir == orderer.animMgr->GetCharDirection();
    panel->ActivePanel(fits);
    if (fits) curInfoPanel = panel;
  }
  curInfoPanel->SetThum(menu.thum);
}

void DineInOrderPanel::SetOrder(Customer& orderer, const MenuData& menu, Callback<bool> onTaken) {
  OrderPanel::SetOrder(orderer, menu, std::move(onTaken));
  // A reused bubble may still have its effect active, and StartEffect would then return at once.
  autoEffectPanel->SetActive(false);
  if (!IsTutorialing()) StartRoutine(CountDown());
}

// Looks at the benefit before each wait of one second. With 3 seconds set, it takes the order
// after the third wait, unless auto-accept comes on earlier and ends the loop.
Routine DineInOrderPanel::CountDown() {
  float remaining = GameSetting::order_auto_accept_sec;
  while (!CurrentBenefits().autoAccept()) {
    co_await Seconds(1);
    if (--remaining <= 0) {
      TakeOrder();
      co_return;
    }
  }
  StartAutoAccept();
}

void DineInOrderPanel::UpdatePanel() {
  if (IsTutorialing() || !IsShown() || !CurrentBenefits().autoAccept()) return;
  // Without this the countdown would run on beside the effect.
  StopAllRoutines();
  StartAutoAccept();
}

void DineInOrderPanel::StartAutoAccept() {
  autoEffectPanel->GetNode().SetPosition(curInfoPanel->GetNode().Position());
  autoEffectPanel->StartEffect();
}

void DineInOrderPanel::TakeOrder() {
  ActivePanel(false);
  // The fields are emptied before the callback runs, so a second call finds no customer and stops,
  // and the callback may already start a new order.
  const Customer* orderer = std::exchange(customer, nullptr);
  const Callback<bool> onTaken = endCallback.Take();
  menuData = nullptr;
  if (!orderer || orderer->leaving) return;

  QuestLoader::Instance().AddMission(QuestMissionType::take_order_count);
  onTaken(true);
}

void DineInOrderPanel::OnClicked() {
  PlayClick();
  TakeOrder();
}
