#pragma once

#include <string>

#include "core/time/saved_time.h"

/// When a product that is free once a day, or limited by day, was last taken.
SavedTime LastPurchaseTime(const std::string& productKey);
/// When the ad of a product with a cool-down was last watched.
SavedTime LastCoolTimeAd(const std::string& productKey);

/// The ads watched today for one booster product. The shop and the HUD share the count.
class DailyAdCount {
 public:
  static constexpr const char* LAST_TIME_AD_WATCH_TIME_IDX = "LAST_TIME_AD_WATCH_TIME_{0}_IDX";
  static constexpr const char* AD_COUNT = "AD_COUNT_{0}_IDX";

  explicit DailyAdCount(const std::string& productKey);

  int Count() const;
  void AddWatched() const;
  /// Only a start of the game calls this: midnight alone gives no ads back.
  void ResetOnNewDay() const;

  /// Of the last ad or free take.
  SavedTime lastTake;

 private:
  std::string countKey_;
};

/// Whether the shop's packages and boosters have been opened to the player.
bool IsShopFunctionOn();
