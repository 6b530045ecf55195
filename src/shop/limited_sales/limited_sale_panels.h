#pragma once

#include <vector>

#include "shop/products/product_catalogue.h"
#include "shop/products/shop_base_panel.h"
#include "shop/screen/shop_popups.h"

class SavedTime;

/// One of the things in a limited sale's package.
class ShopLimitedItemPanel : public Component {
 public:
  /// Null hides it.
  void SetPackageInfo(const PackageInfo* item);
  void UpdatePanel();
  /// A booster explains itself.
  void OnClickedPanel();

  Label* valueText = nullptr;
  Image* thumImg = nullptr;
  Node* infoObj = nullptr;

 private:
  void Show(const Sprite& thum, std::string text);

  const PackageInfo* packageInfo = nullptr;
};

/// A package that shows its items one by one, and is given after a confirmation, any number of
/// times. Now and then the confirmation carries the notice of a special event.
class ShopLimitedSalePanel : public ShopBasePanel {
 public:
  /// Used as it stands, braces and all: every sale shares the one time.
  static constexpr const char* LAST_CEHCK_TIME_LIMITED_SALE_EVENT_IDX =
      "LAST_CEHCK_TIME_LIMITED_SALE_EVENT_{0}_IDX";

  ShopSpecialEventInfo shopSpecialEventInfo;
  std::vector<ShopLimitedItemPanel*> shopLimitedItemPanels;
  bool ableToGetEvent = false;

 protected:
  void SetProductData() override;
  void Refresh() override;
  void Purchase() override;
  /// The answer of the confirmation.
  void EndCallback(bool confirmed);
  /// Records no purchase.
  virtual void GrantItems();
  void GrantItem(const PackageInfo& item);
  std::vector<const PackageInfo*> Items() const;
};

/// A sale that is gone once it is taken.
class ShopLimitedSaleOncePanel : public ShopLimitedSalePanel {
 public:
  static constexpr const char* ONCE_LIMITED_SALE_IDX = "ONCE_LIMITED_SALE_{0}";

  bool AlreadyPurchased() const;

 protected:
  void Refresh() override;
  void GrantItems() override;
  void MarkPurchased();
};

/// A sale that can be taken once, without a confirmation, in the days after it is first seen
/// unlocked.
class ShopDayLimitedPanel : public ShopLimitedSaleOncePanel {
 public:
  static constexpr const char* INACTIVE_TIME_LIMITED_SALE_IDX = "ONCE_CHECK_LIMITED_SALE_{0}_IDX";

  int standExceedDays = 3;
  Label* messageText = nullptr;

 private:
  void OnStartGame() override { CheckWindow(); }
  void Refresh() override;
  void Purchase() override { EndCallback(true); }
  void GrantItems() override;
  /// The seconds that the offer has left; none while it is locked. The first call after it unlocks
  /// starts its days.
  int CheckWindow();
};

/// A sale that comes back some days after each purchase.
class ShopLimitedSaleRepeatPanel : public ShopLimitedSalePanel {
 public:
  static constexpr const char* REACTIVE_TIME_SALE_IDX = "REACTIVE_TIME_SALE{0}_IDX";

  /// Whether the wait is over.
  bool CheckRepeatTime() const;

  int repeatDay = 7;
  Label* subText = nullptr;

 private:
  void Refresh() override;
  void Purchase() override;
  SavedTime ReturnTime() const;
};

/// The notice of a special event. It changes nothing in what is granted.
class ShopLimitedSaleEventPanel : public Component {
 public:
  /// Null, or an event of kind `none`, hides it.
  void SetEventInfo(const ShopSpecialEventInfo* eventInfo);

  Label* dontMissText = nullptr;
};

/// The confirmation of a limited sale.
class ShopLimitedSalePopupPanel : public ShopBasePopupPanel {
 public:
  ShopLimitedSalePopupPanel() : ShopBasePopupPanel(ShopPopupType::limited_sale) {}
  void SetProductData(const ShopQuestion& question, Callback<bool> answer) override;

  ShopLimitedSaleEventPanel* shopLimitedSaleEventPanel = nullptr;
};
