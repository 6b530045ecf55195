#pragma once

#include "engine/scene/component.h"

class Label;
class ShopBasePanel;

/// A label that counts a wait down, second by second, while it is shown.
class ShopCountdown : public Component {
 public:
  /// Shows it and counts from `seconds`, in place of any earlier count.
  void StartTime(int seconds);
  void ActivePanel(bool active) { SetActive(active); }

  Label* timeText = nullptr;
  /// Whether it reads "5m left" or just "5m".
  bool saysLeft = true;

 protected:
  virtual void OnTimeUp() {}

 private:
  Routine Count(int seconds);

  RoutineHandle counting_;
};

/// Counts down to midnight, when a daily offer comes back.
class ShopCrystalTimeDisplayPanel : public ShopCountdown {
 public:
  void StartTime();
};

/// Counts a booster's cool-down, then has its offer refresh.
class ShopSubscriptionTimeDisplayPanel : public ShopCountdown {
 public:
  void SetShopPanel(ShopBasePanel& panel) { shopBasePanel = &panel; }

 private:
  void OnTimeUp() override;

  ShopBasePanel* shopBasePanel = nullptr;
};
