#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "shop/boosters/subscription_category.h"

class Animator;
class Image;
class Label;
struct SubscriptionInfo;

/// A booster's icon on the HUD, shown with a countdown while the booster runs.
class SubscriptionStatePanel : public Component {
 public:
  explicit SubscriptionStatePanel(SubscriptionCategory category) : subscriptionCategory(category) {}

  void InitPanel();
  virtual void StartGame() { UpdatePanel(); }
  void ActivePanel(bool active) { SetActive(active); }
  virtual void UpdatePanel();

  SubscriptionCategory subscriptionCategory;
  Image* thumImg = nullptr;
  Label* timeText = nullptr;
  Animator* iconAnim = nullptr;
  bool activeSubscription = false;

 protected:
  /// Shows the panel, counting down if the booster runs, and says whether it does.
  bool ShowCountdown();
  void OnApplicationFocus(bool focused) override;

  const SubscriptionInfo* subscriptionInfo = nullptr;

 private:
  Routine ProcessDuration(int remainTimeSec);

  RoutineHandle countdown_;
};

/// While its booster is not running, this one offers it: for an ad, a few times a day, or free as
/// a step of the chain that introduces the boosters.
class SubscriptionCountLimitStatePanel : public SubscriptionStatePanel {
 public:
  using SubscriptionStatePanel::SubscriptionStatePanel;

  void StartGame() override;
  void UpdatePanel() override;
  void OnClickedBtn();

  std::string productKey;
  /// Ads a day.
  int limitCount = 0;
  Color inactiveColor;
  Node* adIconObj = nullptr;
  Animator* panelAnim = nullptr;
  /// Whether a tap opens the offer, free or not.
  bool ableToWatchAd = false;
  bool isFreePlay = false;

 private:
  void OnApplicationFocus(bool focused) override;
  void ShowOffer();
  void Accept();
  void Grant();
};

/// The column of booster panels on the HUD.
class SubscriptionContainerPanel : public Component {
 public:
  void InitPanel();
  void StartGame();
  void UpdatePanel();
  /// Null for a kind without a panel.
  SubscriptionStatePanel* GetSubscriptionStatePanel(SubscriptionCategory category) const;

  std::vector<SubscriptionStatePanel*> subscriptionStatePanels;
};

/// A holder for booster panels that shows only while one of them does. The HUD does not use it.
class SubscriptionCanvas : public SubscriptionContainerPanel {
 public:
  void InitCanvas() { InitPanel(); }
  void StartGmae();
  void UpdateCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }
};
