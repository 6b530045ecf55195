/*
 * Reads the boosters' pictures and the named durations when the loader is constructed, and looks
 * them up by kind or by length in seconds. The pointers it returns lead into the loaded vectors,
 * so another `LoadData` would invalidate them.
 */
#include "shop/boosters/subscription_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/table.h"

void SubscriptionSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/SubscriptionSetting");
  subscriptionInfos = setting.Rows<SubscriptionInfo>("subscriptionInfos");
  subscriptionProductInfos = ReadTable<SubscriptionProductInfo>("Json/SubscriptionProductData");
}

SubscriptionLoader::SubscriptionLoader() { subscriptionSetting.LoadData(); }

const SubscriptionInfo* SubscriptionLoader::GetSubscriptionInfo(
    SubscriptionCategory category) const {
  return FindRow(subscriptionSetting.subscriptionInfos, &SubscriptionInfo::subCategory, category);
}

const SubscriptionProductInfo* SubscriptionLoader::GetSubscriptionProductInfo(
    int durationSec) const {
  return FindRow(subscriptionSetting.subscriptionProductInfos,
                 &SubscriptionProductInfo::durationSec, durationSec);
}
