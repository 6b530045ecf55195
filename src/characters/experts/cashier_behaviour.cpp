/*
 * Runs the take-away queue from joining to payment. `AddCustomer` puts a customer in
 * `waitCustomers` and sends it walking; an arrival calls `StartTakeAwayOrder`, which begins an
 * order for the front customer unless one is under way. The order packs, takes the payment,
 * removes the customer, moves the others up and starts the next. `curCustomer` is the lock that
 * keeps this to one order at a time, so each way out of an order has to clear it.
 */
#include "characters/experts/cashier_behaviour.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "characters/experts/expert_skills.h"
#include "core/events/listener_mgr.h"
#include "engine/base/clocks.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "kitchen/menus/menu_catalogue.h"
#include "world/benefits/benefit_mgr.h"
#include "world/orders/take_away_mgr.h"

namespace {

void SetTakeAway(bool active, float chance, int queueLength) {
  BenefitState& benefits = BenefitMgr::Instance()->benefitState;
  benefits.activeBakeryTakeAway = active;
  benefits.bakeryTakeAwayChance = chance;
  benefits.bakeryTakeAwayWaitListCount = queueLength;
  // Comes last, so that the manager updates with all three values already in place.
  TakeAwayMgr::Instance()->UpdateGame();
}

}  // namespace

void BakeryCashierExpertBehaviour::Spawn() {
  const auto& info = InfoAs<BakeryCashierExpertInfo>();
  SetTakeAway(true, info.GetChanceTakeAway(Level()), info.GetWaitLineCount(Level()));
  coolTimeCanvas->ActiveCanvas(false);
}

void BakeryCashierExpertBehaviour::UpdateGame() {
  // `ProcessPacking` compares with this field every frame, so a new level changes even a packing
  // that is under way.
  packingSec = InfoAs<BakeryCashierExpertInfo>().GetPackingTime(Level());
}

void BakeryCashierExpertBehaviour::Release() {
  SetTakeAway(false, 0, 0);
  // The routine holds a reference to the customer being served, so it is stopped before anybody is
  // sent away.
  StopServing();
  // The list is emptied before the first `Leave`. Should that lead back to `ForceLeave`, it finds
  // nobody to erase and cannot disturb this loop.
  for (Customer* customer : std::exchange(waitCustomers, {})) customer->Leave();
}

void BakeryCashierExpertBehaviour::ForceLeave(Customer& customer) {
  if (std::erase(waitCustomers, &customer) == 0) return;
  // Frees `curCustomer`, without which `StartTakeAwayOrder` below would return at once. When
  // somebody further back leaves, the current order simply carries on.
  if (curCustomer == &customer) StopServing();
  SortWaitList();
  StartTakeAwayOrder();
}

bool BakeryCashierExpertBehaviour::AddCustomer(Customer& customer, bool checkChance) {
  const BenefitState& benefits = CurrentBenefits();
  // The draw may equal the chance, so 30 takes 31 customers in 100.
  if (checkChance && static_cast<float>(Random::Range(0, 100)) > benefits.bakeryTakeAwayChance) {
    return false;
  }
  // This limit holds even when `checkChance` is false. After `Release` the length is 0, so nobody
  // can join.
  if (std::ssize(waitCustomers) >= benefits.bakeryTakeAwayWaitListCount) return false;
  waitCustomers.push_back(&customer);
  WalkToPlace(waitCustomers.size() - 1);
  return true;
}

Vec2 BakeryCashierExpertBehaviour::GetWaitPosition(size_t index) const {
  // With the head at (5, 0) and a direction of (-1, 0), index 2 stands at (3, 0).
  return takeAwayPlaceTr->Position() + waitListDir * static_cast<float>(index);
}

void BakeryCashierExpertBehaviour::WalkToPlace(size_t index) {
  Customer* customer = waitCustomers[index];
  // The callback keeps the customer and not the index, because places shift while people walk.
  customer->MoveTo(GetWaitPosition(index), [this, customer] {
    customer->animMgr->PlayAnim(CustomerAnimType::idle);
    customer->SetDirection(charDirection);
    StartTakeAwayOrder();
  });
}

void BakeryCashierExpertBehaviour::SortWaitList() {
  for (size_t i = 0; i < waitCustomers.size(); ++i) WalkToPlace(i);
}

void BakeryCashierExpertBehaviour::StartTakeAwayOrder() {
  if (curCustomer || waitCustomers.empty()) return;
  curCustomer = waitCustomers.front();
  StartRoutine(ProcessStartOrder());
}

Routine BakeryCashierExpertBehaviour::ProcessStartOrder() {
  Customer& customer = *curCustomer;
  RaiseEvent(ListenerType::take_order);
  customer.SetMenu(MenuLoader::Instance().GetRandomMenu(customer.curFacilitType));
  co_await ProcessPacking();

  AddSkillPoint();
  customer.NextBehave(BehaveType::pay_for_take_away);
  customer.EndTakeAway();
  // Taken out before `Leave`, so a `ForceLeave` for this customer from here on returns at its
  // first line and does not stop this routine.
  std::erase(waitCustomers, &customer);
  customer.Leave();
  // Must be cleared before `StartTakeAwayOrder`, which does nothing while it is set. The next
  // order does not wait for the queue to finish moving up.
  curCustomer = nullptr;
  SortWaitList();
  StartTakeAwayOrder();
}

Routine BakeryCashierExpertBehaviour::ProcessPacking() {
  expert->animMgr->PlayAnim(ExpertAnimTrigger::active);
  coolTimeCanvas->ActiveCanvas(true);
  // With `packingSec` at 2 and frames of half a second, this waits four frames and shows 0, 0.5, 1
  // and 1.5 out of 2.
  for (float packed = 0; packed < packingSec; packed += GameTime::Delta()) {
    coolTimeCanvas->SetProgress(packed, packingSec);
    co_await NextFrame();
  }
  expert->animMgr->PlayAnim(ExpertAnimTrigger::idle);
  co_await NextFrame();
  coolTimeCanvas->ActiveCanvas(false);
}

void BakeryCashierExpertBehaviour::StopServing() {
  // Cuts an order off wherever it is, so an unfinished packing brings neither payment nor skill
  // point. The steps that would have tidied up are skipped as well, hence the resets below.
  StopAllRoutines();
  curCustomer = nullptr;
  expert->animMgr->PlayAnim(ExpertAnimTrigger::idle);
  coolTimeCanvas->ActiveCanvas(false);
}
