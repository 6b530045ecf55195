#pragma once

#include <string>

#include "engine/base/date_time.h"

/// A moment that an offer keeps in the save: its last claim, or the end of its wait.
class SavedTime {
 public:
  explicit SavedTime(std::string key) : key_(std::move(key)) {}

  bool IsEmpty() const;
  /// Also true when it is empty.
  bool IsBeforeToday() const;
  /// Whole seconds until it comes; 0 when it is empty, and negative once it is past.
  int SecondsAhead() const;
  /// Seconds, rounded up, until a wait that began at this moment is over; 0 when none runs.
  int WaitLeft(int waitSec) const;

  void SetNow() const { SetDaysAhead(0); }
  void SetDaysAhead(int days) const;
  void Clear() const;

 private:
  std::string Text() const;

  std::string key_;
};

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
