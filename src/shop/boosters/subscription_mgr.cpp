/*
 * Turns the saved expiry times into live state for the benefits and the HUD. `UpdateMgr` makes the
 * timers read their remainders again and restart their waits, then refreshes the panels.
 * `IsRunning` and `WatchedAds` rely on the flag stored at that point, so a change to the saved
 * time shows there only after the timers are updated.
 */
#include "shop/boosters/subscription_mgr.h"

#include "core/player/user_subscription_loader.h"
#include "shop/boosters/subscription_state_panels.h"
#include "world/benefits/benefit_mgr.h"

namespace {

constexpr int kAdBonusSec = 25;

}  // namespace

void SubscriptionTimer::UpdateTimer() {
  const CheckSubscriptionInfo check =
      UserSubscriptionLoader::Instance().CheckSubscript(subscriptionCategory);
  const bool wasActive = std::exchange(active, check.active);
  // A wait left over from before would still wake at the old end. With 10 seconds left and 25
  // added, it would fire after 11 seconds although 35 remained.
  timer_.Stop();
  // The clock can run out before the timer does, as after a pause: the benefits must hear of it.
  if (active || wasActive) RefreshBenefits();
  if (active) timer_ = StartRoutine(ProcessTimer(check.remainTimeSec));
}

// Reads the saved data afresh, so the answer does not depend on when `UpdateTimer` last ran.
int SubscriptionTimer::GetRemainSec() const {
  return UserSubscriptionLoader::Instance().CheckSubscript(subscriptionCategory).remainTimeSec;
}

// With 9.9 seconds left the remainder reads 9, and a wait of 10 ends just after the expiry. A wait
// of 9 would wake while the booster still ran.
Routine SubscriptionTimer::ProcessTimer(int remainTimeSec) {
  // The remainder was cut to whole seconds.
  co_await RealSeconds(static_cast<float>(remainTimeSec) + 1);
  active = false;
  SubscriptionMgr::Instance()->UpdateMgr();
  RefreshBenefits();
}

// The list of panels must be complete by now, as a panel added later would miss its `InitPanel`.
void SubscriptionMgr::Awake() { containerPanel->InitPanel(); }

void SubscriptionMgr::OnApplicationPause(bool paused) {
  // The timers stand still while the device sleeps, and its clock does not.
  if (!paused) UpdateMgr();
}

void SubscriptionMgr::StartGame() {
  UpdateTimers();
  containerPanel->StartGame();
}

void SubscriptionMgr::UpdateMgr() {
  UpdateTimers();
  containerPanel->UpdatePanel();
}

// Panels put off their refresh while the puzzle is the current area, and this lets them catch up.
// The timers are updated in any area, so they are left alone.
void SubscriptionMgr::FinishSwitch() { containerPanel->UpdatePanel(); }

void SubscriptionMgr::UpdateTimers() {
  for (SubscriptionTimer* timer : subscriptionTimers) timer->UpdateTimer();
}

SubscriptionTimer* SubscriptionMgr::GetSubscriptionTimer(SubscriptionCategory category) const {
  for (SubscriptionTimer* timer : subscriptionTimers) {
    if (timer->subscriptionCategory == category) return timer;
  }
  return nullptr;
}

bool SubscriptionMgr::IsRunning(SubscriptionCategory category) const {
  const SubscriptionTimer* timer = GetSubscriptionTimer(category);
  return timer && timer->active;
}

void SubscriptionMgr::WatchedAds() {
  using enum SubscriptionCategory;
  for (const auto category : {sub_auto_accept_order, sub_auto_gold_pick, sub_pick_double_gold}) {
    // The check keeps the bonus from starting a booster that is not running.
    if (IsRunning(category))
      UserSubscriptionLoader::Instance().AddSubscription(category, kAdBonusSec);
  }
}
