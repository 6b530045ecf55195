#include "core/player/user.h"

#include "core/player/user_daily_quest_loader.h"
#include "core/save/save_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"

namespace {

void ReportCurrency([[maybe_unused]] const char* currency, int amount, const std::string& placement,
                    [[maybe_unused]] const std::string& itemId) {
  if (placement.empty()) return;
  // TODO(AnalyticsSender): texts "Virtual_currency_name" = currency, "item_type" = placement,
  // "item_name" = itemId; whole numbers "value" = amount, "level_name" = UserLvLoader GetLv()
  if (amount > 0) {
    // TODO(AnalyticsSender): CustomEvent.Send("earn_virtual_currency", those), then
    // ResourceEvent.Source(currency, amount, placement, itemId)
  } else {
    // TODO(AnalyticsSender): CustomEvent.Send("spend_virtual_currency", those), then
    // ResourceEvent.Sink(currency, amount, placement, itemId)
  }
}

}  // namespace

void User::InitUser() {
  userData.LoadData();
  UserFacilityLoader::Instance().Init();
  CountLoginDay();
}

void User::CountLoginDay() {
  SaveLoader& save = SaveLoader::Instance();
  const std::string lastJoinTime = save.GetStr(LAST_JOIN_TIME);
  if (TimeMgr::Instance().CheckNextDay(lastJoinTime)) {
    if (lastJoinTime.empty()) {
      save.SetInt(RETENTION, 0);
    } else {
      save.SetInt(RETENTION, SaturatingAdd(GetRetention(), 1));
      // TODO(AdsHelper): ClearCountOfAdsPlayForDay()
      UserDailyQuestLoader::Instance().AddDailyQuest(QuestMissionType::login_count, 1);
    }
    // TODO(AnalyticsHelper): EventLog("login", "retetion" = GetRetention())
  }
  save.SetStr(LAST_JOIN_TIME, TimeMgr::Instance().GetCurTimeToString());
}

int User::GetRetention() const { return SaveLoader::Instance().GetInt(RETENTION); }

int User::GetFollow() const {
  const int owned = SaturatingAdd(UserInteriorLoader::Instance().GetFollow(),
                                  UserMenuLoader::Instance().GetFollow());
  return SaturatingAdd(userData.follow, owned);
}

void User::AddGold(int amount, const std::string& placement, const std::string& itemId) {
  AddTo(userData.gold, amount);
  // TODO(ListenerMgr): if there is one, InvokeListener(ListenerType::get_gold)
  ReportCurrency("gold", amount, placement, itemId);
}

void User::AddCrystal(int amount, const std::string& placement, const std::string& itemId) {
  AddTo(userData.crystal, amount);
  ReportCurrency("gem", amount, placement, itemId);
}

void User::AddAdTicket(int amount, const std::string& placement, const std::string& itemId) {
  AddTo(userData.adTicket, amount);
  ReportCurrency("ad_ticket", amount, placement, itemId);
  // TODO(ListenerMgr): if there is one, InvokeListener(ListenerType::add_ticket)
}

void User::AddFollow(int amount) { AddTo(userData.follow, amount); }

void User::AddTo(int& balance, int amount) {
  balance = SaturatingAdd(balance, amount);
  userData.SaveData(SaveType::common);
}
