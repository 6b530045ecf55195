#pragma once

#include "core/ui/common_ui.h"
#include "shop/prices/price_data.h"

class Image;
class Label;
struct PopupStoreProductData;

/// Buys one product of a popup store, for gold, crystals or an ad.
class PopupStorePurchaseBtn : public CommonPurchaseBtn {
 public:
  void SetData(const PopupStoreProductData& product);
  void OnClickedBtn() override;

  Image* currencyImg = nullptr;
  Label* valueText = nullptr;
  /// Shown only for a price in ads.
  Node* adTicketBtn = nullptr;
  PriceData priceData;

 private:
  void PurchasedProduct();

  const PopupStoreProductData* popupStoreProductData = nullptr;
};

/// The tile of one product. A tap on it tells more.
class PopupStoreProductPanel : public CommonBtn {
 public:
  /// Null leaves it hidden, as does a product that names nothing.
  void SetData(const PopupStoreProductData* product);
  void UpdateUI() override;
  void OnClickedBtn() override;

  Image* thumImg = nullptr;
  PopupStorePurchaseBtn* purchaseBtn = nullptr;
  Node* ownPanel = nullptr;

 private:
  const PopupStoreProductData* popupStoreProductData = nullptr;
};
