#pragma once

#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "shop/boosters/subscription_category.h"

/// The durations that have a word. A name is the word's text key.
NAMED_ENUM(SubscriptionDurationType, min_3, min_4, min_5, day_1, days_3, days_7);

/// The pictures of one booster.
struct SubscriptionInfo {
  SubscriptionCategory subCategory{};
  Sprite thum;  ///< In the shop and in popups.
  Sprite icon;  ///< On the HUD.
  RECORD_FIELDS(subCategory, thum, icon);
};

/// How long one term of a booster is.
struct SubscriptionProductInfo {
  SubscriptionDurationType subDurationType{};
  int durationSec = 0;
  RECORD_FIELDS(subDurationType, durationSec);
};

/// What `SubscriptionLoader` reads from "Json/SubscriptionProductData" and
/// "Setting/SubscriptionSetting".
struct SubscriptionSetting {
  std::vector<SubscriptionInfo> subscriptionInfos;
  std::vector<SubscriptionProductInfo> subscriptionProductInfos;

  void LoadData();
};

/// The boosters' pictures, and the words for how long they last.
class SubscriptionLoader : public Singleton<SubscriptionLoader> {
 public:
  SubscriptionLoader();

  const SubscriptionInfo* GetSubscriptionInfo(SubscriptionCategory category) const;
  const SubscriptionProductInfo* GetSubscriptionProductInfo(int durationSec) const;

 private:
  SubscriptionSetting subscriptionSetting;
};
