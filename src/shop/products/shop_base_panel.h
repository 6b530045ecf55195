#pragma once

#include <string>

#include "core/ui/common_ui.h"
#include "shop/prices/price_data.h"

class Label;
class ShopBasePanel;
class ShopPricePanel;
struct ProductData;

/// The button that buys its panel's product.
class ShopPurchaseBtn : public CommonBtn {
 public:
  void InitBtn(ShopBasePanel& panel);
  void ActiveBtn(bool active) { SetActive(active); }
  void OnClickedBtn() override { ClickPurchaseBtn(); }
  void ClickPurchaseBtn();

 private:
  ShopBasePanel* shopBasePanel = nullptr;
};

/// One offer on a page of the shop. As it stands it sells its product for gold, crystals or a
/// number of ads, or gives it at once; subclasses add other ways of paying and limits.
///
/// A panel whose product is missing from the catalogue stays hidden, and none of its hooks runs.
class ShopBasePanel : public Component {
 public:
  /// What analytics call the shop.
  static constexpr const char* kPlacement = "shop";

  /// The product of `key`, when the catalogue has it with a price that can be read; else null.
  static const ProductData* FindOffered(const std::string& key);

  void InitPanel();
  void StartGame();
  void UpdatePanel();
  /// The tap on the purchase button.
  void PurchasedProduct();
  void ActivePanel(bool active) { SetActive(active); }
  /// Whether the offer is over.
  bool CheckExpiration() const;

  std::string key;
  const ProductData* productData = nullptr;
  Label* titleText = nullptr;
  ShopPurchaseBtn* shopPurchaseBtn = nullptr;
  /// Null on a panel that shows no price.
  ShopPricePanel* shopPricePanel = nullptr;

 protected:
  // The hooks. `productData` is set in all of them.
  /// Once, as the shop is set up.
  virtual void SetProductData() {}
  virtual void OnStartGame() {}
  virtual void Refresh() { ActivePanel(!CheckExpiration()); }
  virtual void Purchase();

  PriceData Price() const;
  /// Hands the product over, runs `recordClaim`, then refreshes the shop and the currency bar.
  void Grant(const Action& recordClaim = {});
  void GrantIfInApp(const Action& recordClaim = {});
  void UpdatePrice();

 private:
  void ShowTexts();
  void Confirm(Action onYes);
  bool CheckBalance() const;
  void WatchCountedAd();
};
