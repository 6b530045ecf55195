/*
 * Puts a product key into fixed key patterns, so that each product keeps its own times and counts
 * in the save. DailyAdCount joins a time and a count: a watched ad moves both, and the new-day
 * reset goes by the time to decide whether the count starts over.
 */
#include "shop/products/offer_record.h"

#include "core/save/save_loader.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "progression/rewards/reward_data.h"

namespace {

constexpr const char* LAST_TIME_AD_COOL_TIME_IDX = "LAST_TIME_AD_COOL_TIME_{0}_IDX";

}  // namespace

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
  // The sum stops at the largest int instead of wrapping round to a negative count.
  SaveLoader::Instance().SetInt(countKey_, SaturatingAdd(Count(), 1));
}

void DailyAdCount::ResetOnNewDay() const {
  if (!lastTake.IsBeforeToday()) return;
  SaveLoader::Instance().SetInt(countKey_, 0);
  if (!lastTake.IsEmpty()) lastTake.Clear();
}

bool IsShopFunctionOn() { return SaveLoader::Instance().GetBool(NameOf(FunctionType::shop)); }
