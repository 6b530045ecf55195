#pragma once

#include <vector>

#include "engine/scene/scene_singleton.h"
#include "shop/boosters/subscription_category.h"

class SubscriptionContainerPanel;

/// Notices the end of one kind of booster. Only the expiry time is saved, so time spent outside
/// the game counts too.
class SubscriptionTimer : public Component {
 public:
  explicit SubscriptionTimer(SubscriptionCategory category) : subscriptionCategory(category) {}

  void UpdateTimer();
  int GetRemainSec() const;

  SubscriptionCategory subscriptionCategory;
  /// What the benefits read.
  bool active = false;

 private:
  Routine ProcessTimer(int remainTimeSec);

  RoutineHandle timer_;
};

/// Keeps the boosters' timers and their HUD panels in step with the saved expiry times.
class SubscriptionMgr : public SceneSingleton<SubscriptionMgr> {
 public:
  void StartGame();
  void UpdateMgr();
  void FinishSwitch();
  /// Null for a kind without a timer.
  SubscriptionTimer* GetSubscriptionTimer(SubscriptionCategory category) const;
  bool IsRunning(SubscriptionCategory category) const;
  /// Adds a little time to the boosters of the café floor that are running.
  void WatchedAds();

  SubscriptionContainerPanel* containerPanel = nullptr;
  std::vector<SubscriptionTimer*> subscriptionTimers;

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void UpdateTimers();
};
