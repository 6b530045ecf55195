#pragma once

#include <vector>

#include "shop/products/shop_base_panel.h"

class Image;
struct IngredientData;

/// One ingredient of a package, with its amount.
class ShopIngredientDisplayPanel : public Component {
 public:
  void SetData(const IngredientData& ingredient, int amount);
  void ActivePanel(bool active) { SetActive(active); }

  Image* thumImg = nullptr;
  Label* amountText = nullptr;
};

/// A hamper of crystals and ingredients that can be taken a few times a day. The count starts
/// again when the game is started on a later day.
class ShopIngredientPackagePanel : public ShopBasePanel {
 public:
  int PurchasesLeft() const;

  int limitPurchaseCount = 1;
  std::vector<ShopIngredientDisplayPanel*> shopIngredientDisplayPanels;
  Label* messageText = nullptr;
  Label* crystalText = nullptr;

 private:
  void SetProductData() override;
  void Refresh() override;
  void Purchase() override;
  void ShowContents();
  int PurchaseCount() const;
  void SetPurchaseCount(int count);
};
