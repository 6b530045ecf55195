/*
 * Changes the player's balances and counts the days with a start. Each balance change runs through
 * AddTo, which caps the sum and saves it; events and analytics follow, so they see the new
 * balance. InitUser loads the record before the login day is counted.
 */
#include "core/player/user.h"

#include "core/events/listener_mgr.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_lv_loader.h"
#include "core/save/save_loader.h"
#include "core/time/saved_time.h"
#include "engine/base/saturate.h"
#include "services/ads/ads_helper.h"
#include "services/analytics/analytics.h"

namespace {

// The sign picks the kind of event, and the amount keeps its sign: spending 50 is sent as -50, to
// Sink as well. Zero takes the spending branch.
void ReportCurrency(const char* currency, int amount, const std::string& placement,
                    const std::string& itemId) {
  if (placement.empty()) return;
  AnalyticsSender::CustomEvent().Send(
      amount > 0 ? "earn_virtual_currency" : "spend_virtual_currency",
      {{"Virtual_currency_name", currency}, {"item_type", placement}, {"item_name", itemId}},
      {{"value", amount}, {"level_name", UserLvLoader::Instance().GetLv()}});
  if (amount > 0) {
    AnalyticsSender::ResourceEvent().Source(currency, amount, placement, itemId);
  } else {
    AnalyticsSender::ResourceEvent().Sink(currency, amount, placement, itemId);
  }
}

}  // namespace

void User::InitUser() {
  userData.LoadData();
  UserFacilityLoader::Instance().Init();
  CountLoginDay();
}

// An empty time also passes as before today, which is how the first start gets in. Starts on
// Monday, twice on Tuesday and on Friday leave the count at 0, 1, 1 and 2: days without a start
// add nothing.
void User::CountLoginDay() {
  SaveLoader& save = SaveLoader::Instance();
  const SavedTime lastJoin(LAST_JOIN_TIME);
  if (lastJoin.IsBeforeToday()) {
    if (lastJoin.IsEmpty()) {
      // 0 at the first start. A count that has only lost its time is kept; one whose time does
      // not read has seen a start before, and counts this one.
      save.SetInt(RETENTION, GetRetention());
    } else {
      save.SetInt(RETENTION, SaturatingAdd(GetRetention(), 1));
      AdsHelper::ClearCountOfAdsPlayForDay();
      UserDailyQuestLoader::Instance().AddDailyQuest(QuestMissionType::login_count, 1);
    }
    AnalyticsHelper::EventLog("login", {AnalyticsHelper::Retention()});
  }
  // Stamped last, after the branches have used the old time, and also on a second start in the
  // same day.
  lastJoin.SetNow();
}

int User::GetRetention() const { return SaveLoader::Instance().GetInt(RETENTION, 0, kSavedCount); }

// Added in two capped steps, so that neither sum can wrap round to a negative number.
int User::GetFollow() const {
  const int owned = SaturatingAdd(UserInteriorLoader::Instance().GetFollow(),
                                  UserMenuLoader::Instance().GetFollow());
  return SaturatingAdd(userData.follow, owned);
}

void User::AddGold(int amount, const std::string& placement, const std::string& itemId) {
  AddTo(userData.gold, amount);
  // Raised after the balance has changed, so listeners read the new amount. Crystals and follow
  // points raise no event here.
  RaiseEvent(ListenerType::get_gold);
  ReportCurrency("gold", amount, placement, itemId);
}

void User::AddCrystal(int amount, const std::string& placement, const std::string& itemId) {
  AddTo(userData.crystal, amount);
  ReportCurrency("gem", amount, placement, itemId);
}

void User::AddAdTicket(int amount, const std::string& placement, const std::string& itemId) {
  AddTo(userData.adTicket, amount);
  ReportCurrency("ad_ticket", amount, placement, itemId);
  RaiseEvent(ListenerType::add_ticket);
}

void User::AddFollow(int amount) { AddTo(userData.follow, amount); }

// Takes a reference into `userData`, so the save that follows already contains the new balance.
void User::AddTo(int& balance, int amount) {
  balance = SaturatingAdd(balance, amount);
  userData.SaveData(SaveType::common);
}
