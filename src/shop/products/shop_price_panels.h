#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;
class ShopCrystalTimeDisplayPanel;
struct ProductData;

/// Colours the count of an offer that is used up for today.
inline constexpr const char* kUsedUpTag = "<color=#FF888A>";

/// The price on an offer's button. Each kind speaks for some ways of paying.
class ShopPricePanel : public Component {
 public:
  /// At set-up, and again when the language changes.
  void SetProductData(const ProductData& product);
  /// Only after `SetProductData`.
  virtual void UpdatePanel() {}

  Label* valueText = nullptr;
  /// Null on the kinds that show words alone.
  Image* currencyImg = nullptr;

 protected:
  virtual void ShowProduct() { UpdatePanel(); }
  void ShowWord(const char* textKey);
  void ShowCurrencyIcon();
  /// "2/5", of the ads that the price asks for.
  void ShowProgress(int ads);
  int PriceAmount() const;

  const ProductData* productData = nullptr;
};

/// Progress towards a number of ads: those watched for the product, or all of the day's.
class ShopAdPricePanel : public ShopPricePanel {
 public:
  void UpdatePanel() override;

  Node* normalPanel = nullptr;
  Node* readyPanel = nullptr;
};

/// A price in crystals.
class ShopCrystalPricePanel : public ShopPricePanel {
 private:
  void ShowProduct() override;
};

/// Serves any way of paying.
class ShopCurrencyPricePanel : public ShopPricePanel {
 public:
  void UpdatePanel() override;

 private:
  void ShowProduct() override;
  int CoolTimeLeft() const;
};

/// Whether today's free claim is still there.
class ShopFreePricePanel : public ShopPricePanel {
 public:
  void UpdatePanel() override;

  Image* bgImg = nullptr;
  Sprite activeSprite;
  Sprite inactiveSprite;
};

/// Nothing is taken for `in_app`, so it says so.
class ShopInAppPricePanel : public ShopPricePanel {
 public:
  void UpdatePanel() override;
};

/// The ads left today for a booster, or the time to midnight when there are none.
class ShopPriceAdLimitCountPanel : public ShopPricePanel {
 public:
  void UpdatePanel() override;

  Node* normalPanel = nullptr;
  ShopCrystalTimeDisplayPanel* timePanel = nullptr;

 private:
  void OnApplicationFocus(bool focused) override;
};
