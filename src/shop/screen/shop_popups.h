#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class Image;
class Label;
class PurchasePopupPricePanel;
struct ProductData;
struct ShopSpecialEventInfo;

enum class ShopPopupType { base_popup, limited_sale, ad };

/// What one of the shop's confirmations asks about. Each kind of panel reads the part it shows.
struct ShopQuestion {
  const ProductData& product;
  /// These replace the product's own picture and name.
  Sprite thum{};
  std::string title{};
  std::string message{};
  const ShopSpecialEventInfo* eventInfo = nullptr;
};

/// Asks whether to buy a product. It takes nothing itself.
class ShopBasePopupPanel : public Component {
 public:
  explicit ShopBasePopupPanel(ShopPopupType type) : shopPopupType(type) {}

  void InitPanel() { ActivePanel(false); }
  void ActivePanel(bool active) { SetActive(active); }
  virtual void SetProductData(const ShopQuestion& question, Callback<bool> answer);
  void OnClickedYes() { Answer(true); }
  void OnClickedNo() { Answer(false); }

  ShopPopupType shopPopupType;
  Image* thumImg = nullptr;
  Label* titleText = nullptr;
  /// Null on a panel that shows no price.
  PurchasePopupPricePanel* pricePanel = nullptr;

 private:
  void Answer(bool yes);

  Callback<bool> answer_;
};

/// Asks whether to watch an ad, with a message of the caller's.
class ShopAdPopupPanel : public ShopBasePopupPanel {
 public:
  ShopAdPopupPanel() : ShopBasePopupPanel(ShopPopupType::ad) {}
  void SetProductData(const ShopQuestion& question, Callback<bool> answer) override;

  Label* messageText = nullptr;
};

/// Holds the shop's own confirmations. An answer reaches the caller first, then closes the popup.
class ShopPopupCanvas : public Component {
 public:
  void InitCanvas();
  void OpenShopPopup(ShopPopupType type, const ShopQuestion& question, Callback<bool> answer);
  void ActiveCanvas(bool active) { SetActive(active); }
  void CloseCanvas();

  std::vector<ShopBasePopupPanel*> shopBasePopupPanels;

 private:
  ShopBasePopupPanel* openPanel_ = nullptr;
};
