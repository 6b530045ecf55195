#pragma once

#include "shop/products/shop_base_panel.h"

class ShopSubscriptionTimeDisplayPanel;

/// A booster in the shop, sold in the ordinary ways.
class ShopSubscriptionPanel : public ShopBasePanel {
 public:
  void OnClickedSubInfoBtn();
};

/// A booster that is given at once.
class ShopSubscriptionInAppPanel : public ShopSubscriptionPanel {
 private:
  void Purchase() override { Grant(); }
};

/// A booster for an ad. For a while after each, a countdown replaces the button.
class ShopSubscriptionAdPanel : public ShopSubscriptionPanel {
 public:
  ShopSubscriptionTimeDisplayPanel* timeDisplayPanel = nullptr;

 protected:
  void SetProductData() override;
  void Refresh() override;
  /// In seconds.
  virtual int WaitLeft() const = 0;
};

/// The wait is the product's price.
class ShopSubscriptionAdCoolTimePanel : public ShopSubscriptionAdPanel {
 private:
  int WaitLeft() const override;
  void Purchase() override;
  void WatchAd();
};

/// The wait is as long as the booster lasts, and the product's price is the limit of ads a day.
class ShopSubscriptionLimitCountPanel : public ShopSubscriptionAdPanel {
 private:
  void SetProductData() override;
  int WaitLeft() const override;
  void Purchase() override;
};
