#pragma once

#include "shop/products/shop_base_panel.h"

class ShopCrystalTimeDisplayPanel;

/// Gold for crystals. The amount grows with the player's dearest menu, and is the title.
class ShopGoldPanel : public ShopBasePanel {
 public:
  int goldAmount = 0;

 private:
  void Refresh() override;
  void Purchase() override;
  PriceData CrystalPrice() const;
  void Exchange();
};

/// A pack of crystals that shows its amount.
class ShopCrystalPanel : public ShopBasePanel {
 public:
  Label* amountText = nullptr;

 protected:
  void SetProductData() override;
};

/// A pack of crystals whose title says it all.
class ShopCrystalInAppPanel : public ShopBasePanel {};

/// Crystals that come once a day. Once they are taken, a countdown replaces the button.
class ShopDailyCrystalPanel : public ShopCrystalPanel {
 public:
  ShopCrystalTimeDisplayPanel* timeDisplayPanel = nullptr;

 protected:
  void ShowTaken(bool taken);
};

/// For one ad.
class ShopCrystalAdPanel : public ShopDailyCrystalPanel {
 public:
  static constexpr const char* SHOP_CRYSTAL_AD_LAST_TIME = "tc_scalt_{0}";

  bool IsAvailable() const;

 private:
  void OnStartGame() override;
  void Refresh() override;
  void Purchase() override;
};

/// For having asked for enough ads today, anywhere in the game.
class ShopCrystalAdCountPanel : public ShopDailyCrystalPanel {
 public:
  static constexpr const char* RECEIVE_STATE_IDX = "RECEIVE_STATE_{0}_IDX";
  static constexpr const char* RECEIVE_TIME_IDX = "RECEIVE_TIME_{0}_IDX";

  bool IsClaimed() const;

 private:
  void Refresh() override;
  void Purchase() override;
  void SetClaimed(bool claimed);
};

/// Ad tickets: free once a day, or given at once.
class ShopAdTicketPanel : public ShopCrystalPanel {
 public:
  void OnClickedInfoBtn();

 protected:
  void Refresh() override { UpdatePrice(); }
  void Purchase() override;
};

/// Keeps no time of its `in_app` purchases.
class ShopAdTicketLimitPurchasePanel : public ShopAdTicketPanel {
 private:
  void Purchase() override;
};
