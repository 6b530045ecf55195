/*
 * Keeps each booster's end time as text in the player's data and works out on request whether it
 * still runs. A lookup creates and saves a missing record, so even a check may write. Adding time
 * relies on that check.
 */
#include "core/player/user_subscription_loader.h"

#include "core/player/user.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "shop/boosters/subscription_mgr.h"
#include "world/benefits/benefit_mgr.h"

void UserSubscriptionLoader::Init() {
  using enum SubscriptionCategory;
  for (SubscriptionCategory category :
       {sub_invite, sub_auto_accept_order, sub_no_ads, sub_pick_double_gold, sub_pick_double_ing,
        sub_auto_gold_pick}) {
    GetUserSubscriptionState(category);
  }
}

UserSubscriptionState& UserSubscriptionLoader::GetUserSubscriptionState(
    SubscriptionCategory category) {
  return PlayerData().userSubscriptionStates.FindOrAdd(category,
                                                       [] { PlayerData().SaveSubscription(); });
}

CheckSubscriptionInfo UserSubscriptionLoader::CheckSubscript(SubscriptionCategory category) {
  const std::string& expiration = GetUserSubscriptionState(category).expiration;
  if (expiration.empty()) return {};
  const TimeMgr& time = TimeMgr::Instance();
  const int remain = time.GetTotalSecBetweenCurTime(time.ParseDateTime(expiration));
  // A remainder of 0 counts as ended, so an active result has at least 1 second left.
  if (remain < 1) return {};
  return {.active = true, .remainTimeSec = remain};
}

void UserSubscriptionLoader::AddSubscription(SubscriptionCategory category, int seconds) {
  UserSubscriptionState& state = GetUserSubscriptionState(category);
  const TimeMgr& time = TimeMgr::Instance();
  // With 100 seconds left, adding 3600 gives 3700 from now; after a lapse it gives 3600, because
  // the old end time is ignored.
  const DateTime start =
      CheckSubscript(category).active ? time.ParseDateTime(state.expiration) : time.GetCurTime();
  state.expiration = time.DateTimeToString(start.AddSeconds(seconds));
  state.count = SaturatingAdd(state.count, 1);
  PlayerData().SaveSubscription();
  // The new end is stored first, so the timers and benefits refresh against it.
  if (SubscriptionMgr* timers = SubscriptionMgr::Instance()) timers->UpdateMgr();
  RefreshBenefits();
}
