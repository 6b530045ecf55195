#include "shop/products/offer_record.h"

#include "core/save/save_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "progression/rewards/reward_data.h"

namespace {

constexpr const char* LAST_TIME_AD_COOL_TIME_IDX = "LAST_TIME_AD_COOL_TIME_{0}_IDX";

}  // namespace

std::string SavedTime::Text() const { return SaveLoader::Instance().GetStr(key_); }

bool SavedTime::IsEmpty() const { return Text().empty(); }

bool SavedTime::IsBeforeToday() const { return TimeMgr::Instance().CheckNextDay(Text()); }

int SavedTime::SecondsAhead() const {
  if (IsEmpty()) return 0;
  const TimeMgr& time = TimeMgr::Instance();
  return time.GetTotalSecBetweenCurTime(time.ParseDateTime(Text()));
}

int SavedTime::WaitLeft(int waitSec) const {
  const TimeMgr& time = TimeMgr::Instance();
  const std::optional<DateTime> began = time.TryParseDateTime(Text());
  if (!began) return 0;
  return std::max(0, CeilToInt(waitSec - time.GetCurTime().SecondsSince(*began)));
}

void SavedTime::SetDaysAhead(int days) const {
  const TimeMgr& time = TimeMgr::Instance();
  SaveLoader::Instance().SetStr(key_, time.DateTimeToString(time.GetCurTime().AddDays(days)));
}

void SavedTime::Clear() const { SaveLoader::Instance().SetStr(key_, ""); }

SavedTime LastPurchaseTime(const std::string& productKey) {
  return SavedTime(Format(SaveReference::LAST_PURCHASE_TIME_IDX, productKey));
}

SavedTime LastCoolTimeAd(const std::string& productKey) {
  return SavedTime(Format(LAST_TIME_AD_COOL_TIME_IDX, productKey));
}

DailyAdCount::DailyAdCount(const std::string& productKey)
    : lastTake(Format(LAST_TIME_AD_WATCH_TIME_IDX, productKey)),
      countKey_(Format(AD_COUNT, productKey)) {}

int DailyAdCount::Count() const { return SaveLoader::Instance().GetInt(countKey_, 0, kSavedCount); }

void DailyAdCount::AddWatched() const {
  lastTake.SetNow();
  SaveLoader::Instance().SetInt(countKey_, SaturatingAdd(Count(), 1));
}

void DailyAdCount::ResetOnNewDay() const {
  if (!lastTake.IsBeforeToday()) return;
  SaveLoader::Instance().SetInt(countKey_, 0);
  if (!lastTake.IsEmpty()) lastTake.Clear();
}

bool IsShopFunctionOn() { return SaveLoader::Instance().GetBool(NameOf(FunctionType::shop)); }
