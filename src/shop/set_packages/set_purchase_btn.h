#pragma once

#include "engine/scene/component.h"

class PriceBtn;
struct ProductData;
struct SetPackageData;

/// Sells a whole set at once, as the set's product of the shop.
class ShopSetPackagePurchaseBtn : public Component {
 public:
  void SetSetPackageData(const SetPackageData& set);
  /// Whether the set has a product, and that was never bought.
  bool IsOnSale() const;
  void OnClickedBtn();

  PriceBtn* priceBtn = nullptr;

 private:
  const ProductData* productData = nullptr;
};
