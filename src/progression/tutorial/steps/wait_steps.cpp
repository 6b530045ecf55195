/*
 * Holds the lesson until the game reaches some state, by polling from a routine or by listening
 * for an area switch. BlockingTutorialStep blocks touches and then starts Process, and each
 * Process lifts the block before the step ends or asks for a tap. Waits for a first order or
 * payment give up after a limit and skip the step. The visitor steps leave touches free and just
 * watch until the visitor is gone.
 */
#include "progression/tutorial/steps/wait_steps.h"

#include "characters/customers/actions/customer_action.h"
#include "characters/customers/actions/meal_actions.h"
#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_mgr.h"
#include "characters/special/special_customer.h"
#include "characters/special/special_customer_catalogue.h"
#include "characters/special/special_customer_mgr.h"
#include "engine/scene/node.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "progression/tutorial/steps/step_overlays.h"
#include "world/areas/area_mgr.h"
#include "world/orders/order_panel.h"
#include "world/wealth/wealth.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr float kOrderCheckSec = 1;
// Against a patience of 60 seconds this makes about 300 looks, while the order check at 1 second
// makes 60.
constexpr float kMoneyCheckSec = 0.2f;
constexpr float kMoneyShownSec = 1.5f;
/// A first customer orders, and later pays, within seconds. Past this, a table row that is missing
/// has kept them from it, and waiting on would hold the player up for good.
constexpr float kPatienceSec = 60;

/// The bubble of the first customer who is ordering, or null.
DineInOrderPanel* FindOrder() {
  for (const Customer* customer : CustomerMgr::Instance()->curCustomers) {
    if (!customer->IsShown() || customer->customerState != CustomerState::ordering) continue;
    auto* order =
        dynamic_cast<DineInOrderPanel*>(customer->actionMgr->Get<CustomerOrderAction>().orderPanel);
    // The cast gives null for a panel of another class, and the search moves on to the next
    // customer.
    if (order && order->IsShown()) return order;
  }
  return nullptr;
}

Wealth* FindLandedMoney() {
  const std::vector<Wealth*> drops = WealthMgr::Instance()->Drops();
  // Looks at the first drop alone: while that one is moving, the result is null even if a later
  // one has landed.
  return drops.empty() || drops.front()->moving ? nullptr : drops.front();
}

}  // namespace

void BlockingTutorialStep::StartStep() {
  TutorialStep::StartStep();
  // Comes before the routine starts, so that Process has a block to lift even if it ends without
  // waiting.
  Block();
  StartRoutine(Process());
}

Routine WaitSecTutorialStep::Process() {
  co_await Seconds(sec);
  UnblockAndEnd(*this);
}

Routine WaitOrderTutorialStep::Process() {
  float waited = 0;
  // The limit is tested before each wait, so a last look still follows the final second: at waited
  // 59 it sleeps, reaches 60, looks once more, and only then skips.
  do {
    if (waited >= kPatienceSec) {
      SkipStep(*this, "nobody orders");
      co_return;
    }
    co_await Seconds(kOrderCheckSec);
    waited += kOrderCheckSec;
  } while (!FindOrder());
  UnblockAndEnd(*this);
}

Routine WaitTakeOrderTutorialStep::Process() {
  // The step before waits for the order, and skips itself when none comes.
  DineInOrderPanel* order = FindOrder();
  if (!order) {
    SkipStep(*this, "there is no order");
    co_return;
  }
  // The block swallows every touch, including the tap asked for below, so it has to go first. The
  // tap's action can then call plain EndStep.
  Unblock();
  data.bgColor = Color::Clear();
  data.targetTr = order->curInfoPanel->GetNode();
  data.targetTr.pointFromAbove = true;
  AskForTouch(*this, data, [this, order] {
    order->OnClicked();
    EndStep();
  });
}

Routine WaitPayTutorialStep::Process() {
  // Money that has dropped lands soon; with none, nobody is paying.
  if (WealthMgr::Instance()->Drops().empty()) {
    SkipStep(*this, "there is no money");
    co_return;
  }
  while (!FindLandedMoney()) co_await NextFrame();
  // Nothing suspends between the loop's last look and this one, so the coin is not null.
  Wealth* coin = FindLandedMoney();
  Unblock();
  data.bgColor = Color::Clear();
  data.targetTr = coin->GetNode();
  AskForTouch(*this, data, [this, coin] {
    WealthMgr::Instance()->Pick(*coin);
    EndStep();
  });
}

Routine PickUpGoldTutorialStep::Process() {
  float waited = 0;
  do {
    if (waited >= kPatienceSec) {
      SkipStep(*this, "nobody pays");
      co_return;
    }
    co_await Seconds(kMoneyCheckSec);
    waited += kMoneyCheckSec;
  } while (WealthMgr::Instance()->Drops().empty());
  // Gives the player a moment to see the money before the next step covers or uses it.
  co_await Seconds(kMoneyShownSec);
  UnblockAndEnd(*this);
}

void WaitStartSwitchTutorialStep::StartStep() {
  TutorialStep::StartStep();
  if (puzzle && !CanEnterPuzzle(*puzzle)) {
    return EndLesson(*this, fmt::format("the puzzle {} cannot be entered", *puzzle));
  }
  Block();
  // The view may be in the target area already, in which case no switch would come to end the
  // step. Other areas leave it waiting.
  StartSwitch(AreaMgr::Instance()->curAreaType);
}

void WaitStartSwitchTutorialStep::StartSwitch(AreaType area) {
  if (area == targetAreaType) UnblockAndEnd(*this);
}

// A visitor who is absent at the first look ends the step at once. There is no block to lift, as
// these steps set none.
Routine TouchVisitorTutorialStep::WatchVisitor() {
  while (FindVisitor()) co_await NextFrame();
  EndStep();
}

void TouchRudeCustomerTutorialStep::StartStep() {
  LogStep(Kind());
  StartRoutine(WatchVisitor());
}

Node* TouchRudeCustomerTutorialStep::FindVisitor() const {
  const RudeCustomer* rude = RudeCustomerMgr::Instance()->GetCurRudeCustomer();
  return rude && rude->IsShown() && !rude->leaving ? &rude->GetNode() : nullptr;
}

void TouchSpecialCustomerTutorialStep::StartStep() {
  TutorialStep::StartStep();
  StartRoutine(WatchVisitor());
}

Node* TouchSpecialCustomerTutorialStep::FindVisitor() const {
  for (const SpecialCustomer* special : SpecialCustomerMgr::Instance()->curSpecialCustomers) {
    // Visitors who are hidden or leaving are passed over, so another one with the same key keeps
    // the step running.
    if (special->specialCustomerData->key == key && special->IsShown() && !special->isleaving) {
      return &special->GetNode();
    }
  }
  return nullptr;
}
