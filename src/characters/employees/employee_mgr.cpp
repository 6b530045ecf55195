/*
 * Puts a waiter on a meal as it starts and pays the tip within the same call. `StartServingOrder`
 * needs a serving place at the customer's seat and a free waiter from the on-duty list; with both,
 * it starts the service, adds the gold and floats the amount over the waiter. Figures are made on
 * demand, kept in `poolingEmployees` and found again by key. A hidden figure counts as free, so
 * its active state is what decides who can be sent.
 */
#include "characters/employees/employee_mgr.h"

#include "characters/customers/customer.h"
#include "characters/employees/employee.h"
#include "characters/employees/employee_catalogue.h"
#include "core/player/user.h"
#include "core/player/user_employee_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/random.h"
#include "engine/scene/tween.h"
#include "engine/ui/label.h"
#include "world/areas/area_mgr.h"
#include "world/furniture/take_place.h"
#include "world/wealth/wealth_counters.h"

namespace {

constexpr float kTipGrowSec = 0.2f;
constexpr float kTipRiseSec = 0.75f;
constexpr Vec2 kTipRise{0, 1};

/// Nobody keeps their place, so the same waiter is never first twice running.
void Rotate(std::vector<UserEmployeeState*>& onDuty) {
  // The partner is drawn from below `k`, never `k` itself, which is what moves everybody. For
  // three waiters, place 2 swaps with 0 or 1, then place 1 swaps with 0. A lone waiter skips the
  // loop and stays first.
  for (int k = static_cast<int>(onDuty.size()) - 1; k > 0; --k) {
    std::swap(onDuty[k], onDuty[Random::Range(0, k)]);
  }
}

}  // namespace

void WaiterTipPanel::ShowTip(Vec2 position, int tip) {
  tipText->SetText("+" + std::to_string(tip));
  // Panels are pooled, so position and scale are set afresh before the tweens start. The rise
  // outlasts the growth, 0.75 against 0.2 seconds, so hiding the panel at its end cuts nothing
  // short.
  Node& node = GetNode().SetPosition(position).SetScale(0);
  TweenScale(node, 1, kTipGrowSec);
  TweenMove(node, position + kTipRise, kTipRiseSec).OnComplete([this] { SetActive(false); });
}

bool EmployeeMgr::StartServingOrder(const Customer& customer, const MenuData& menu) {
  const ServingPlace* place = customer.takePlace ? customer.takePlace->servingPlace : nullptr;
  // The place is tested first, so a customer who cannot be served does not reshuffle the waiters.
  Employee* waiter = place ? PickFreeEmployee() : nullptr;
  if (!waiter) return false;

  waiter->StartServingOrder(*place);
  // Only the sound depends on the area in view; the tip below is paid wherever the player is.
  if (AreaMgr::Instance()->curAreaType == AreaType::bakery) PlaySound(SoundEffectName::pick_wealth);
  const int tip = waiter->GetWaiterTip(menu);
  User::Instance().AddGold(tip, "ingame", "waiter_tip");
  RefreshCounter(WealthType::gold);
  poolingTipPanels.Take().ShowTip(waiter->tipTr->Position(), tip);
  return true;
}

Employee* EmployeeMgr::PickFreeEmployee() {
  // A reference, not a copy: the shuffle reorders the very list that the loader hands out, so the
  // next pick starts from this order.
  std::vector<UserEmployeeState*>& onDuty = UserEmployeeLoader::Instance().GetSetUpEmployee();
  Rotate(onDuty);
  for (const UserEmployeeState* state : onDuty) {
    Employee* waiter = GetEmployee(state->key);
    if (waiter && !waiter->IsActive()) return waiter;
  }
  return nullptr;
}

Employee* EmployeeMgr::FindEmployee(const std::string& key) const {
  for (Employee* waiter : poolingEmployees) {
    if (waiter->employeeData->key == key) return waiter;
  }
  return nullptr;
}

Employee* EmployeeMgr::GetEmployee(const std::string& key) {
  if (Employee* waiter = FindEmployee(key)) return waiter;
  const EmployeeData* row = EmployeeLoader::Instance().GetEmployeeData(key);
  if (!row) return nullptr;
  Employee& waiter = Instantiate(employeeTemplate, GetNode());
  // Hidden from the start, so `PickFreeEmployee` finds the new figure free at once. Its data is
  // set before it joins `poolingEmployees`, because `FindEmployee` reads `employeeData` of each
  // entry without a null check.
  waiter.ActiveEmployee(false);
  waiter.SetEmployeeData(*row);
  return poolingEmployees.emplace_back(&waiter);
}

void EmployeeMgr::ForceLeave() {
  for (Employee* waiter : poolingEmployees) waiter->Release();
}

void EmployeeMgr::Release(const std::string& key) {
  // Uses `FindEmployee` and not `GetEmployee`, so releasing a waiter who has no figure yet does
  // not build one.
  if (Employee* waiter = FindEmployee(key)) waiter->Release();
}
