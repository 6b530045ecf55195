#pragma once

#include "core/popups/popup_mgr.h"
#include "core/ui/common_ui.h"

class Image;
class Label;

// Some of these hide and then answer, others answer and then hide. Callers rely on which.

/// A short message that hides itself. It never answers its caller.
class ToastPopupCanvas : public BasePopupCanvas {
 public:
  ToastPopupCanvas() : BasePopupCanvas(PopupType::toast) {}
  void OpenCanvas(Text message, ResultCallback) override;

  Label* text = nullptr;
};

/// Covers the screen with a message until `PopupMgr::ClosePopup`. It never answers.
class BlockPopupCanvas : public BasePopupCanvas {
 public:
  BlockPopupCanvas() : BasePopupCanvas(PopupType::block) {}
  void OpenCanvas(Text message, ResultCallback) override;

  Label* infoText = nullptr;
};

/// A question with two answers. It hides before it answers, so that an answer may ask again.
class YesOrNoPopupCanavs : public BasePopupCanvas {
 public:
  YesOrNoPopupCanavs() : YesOrNoPopupCanavs(PopupType::yesOrNo) {}
  void OpenCanvas(Text title, Text question, ResultCallback callback) override;
  void OnClickedYes() { Close(CallbackResult::success); }
  void OnClickedNo() { Close(CallbackResult::fail); }

  Label* titleText = nullptr;
  Label* subText = nullptr;

 protected:
  /// For another kind of popup that asks the same way.
  explicit YesOrNoPopupCanavs(PopupType type) : BasePopupCanvas(type) {}

 private:
  void Close(CallbackResult result);

  ResultCallback endCallback;
};

/// The price line of the purchase popup.
class PurchasePopupPricePanel : public Component {
 public:
  void SetPriceData(const PriceData& price);

  Image* currenyImg = nullptr;
  Label* valueText = nullptr;
};

/// Asks whether to buy something. It takes nothing itself.
class PurchasePopupCanvas : public BasePopupCanvas {
 public:
  PurchasePopupCanvas() : BasePopupCanvas(PopupType::purchase) {}
  void OpenCanvas(Text title, Text name, const Sprite& thum, const PriceData& price,
                  ResultCallback callback) override;
  void OpenCanvas(Text name, const Sprite& thum, const PriceData& price,
                  ResultCallback callback) override;
  /// `placing` holds the picture's offset and, as its size, the picture's scale.
  void OpenCanvas(Text name, const Sprite& thum, const PriceData& price, const Rect& placing,
                  ResultCallback callback) override;
  void OnClickedYes() { Close(CallbackResult::success); }
  void OnClickedNo() { Close(CallbackResult::fail); }

  Image* thumImg = nullptr;
  Label* titleText = nullptr;
  Label* subText = nullptr;
  PurchasePopupPricePanel* pricePanel = nullptr;
  Label* btnInfoText = nullptr;
  Button* yesBtn = nullptr;
  bool asksForAd = false;

 private:
  void Ask(Text name, const Sprite& thum, const PriceData& price, const Rect& placing,
           ResultCallback callback);
  void SetBtnInfoText(const PriceData& price);
  void Close(CallbackResult result);

  ResultCallback endback;
};

/// Says that gold or crystals are short, and offers the way to the shop.
class LackCurrenyPopupCanvas : public BasePopupCanvas {
 public:
  LackCurrenyPopupCanvas() : BasePopupCanvas(PopupType::lack_currency) {}
  void OpenCanvas(Currency currency, int missingAmount) override;
  void OnClickedGoToShop();
  void OnClickedClose();

  Image* currencyImg = nullptr;
  Label* valueText = nullptr;
  Sprite goldSprite;
  Sprite crystalSprite;
};

/// Shows off what was just bought.
class CompletePurchasePopUpCanvas : public BasePopupCanvas {
 public:
  CompletePurchasePopUpCanvas() : BasePopupCanvas(PopupType::complete_purchase) {}
  void OpenCanvas(const Sprite& thum, ResultCallback callback) override;
  void OpenCanvas(const Sprite& thum, Text message, ResultCallback callback) override;
  void OnClickedClose();

  Image* thumImg = nullptr;
  Label* text = nullptr;

 private:
  ResultCallback endback;
};

/// Opened for something that is still locked. It shows nothing: the offer itself says why.
class LockedPopupCanvas : public BasePopupCanvas {
 public:
  LockedPopupCanvas() : BasePopupCanvas(PopupType::locked) {}
};

/// Covers a change of scene or area for a given time, then answers.
class LoadingPopupCanvas : public BasePopupCanvas {
 public:
  LoadingPopupCanvas() : BasePopupCanvas(PopupType::loading) {}
  void OpenCanvas(float seconds, ResultCallback callback) override;
};

/// A picture with a name and a description.
class ProductInfoPopupCanvas : public BasePopupCanvas {
 public:
  ProductInfoPopupCanvas() : BasePopupCanvas(PopupType::productInfo) {}
  void OpenCanvas(Text title, Text info, const Sprite& thum, ResultCallback callback) override;
  void OnClickedClose();

  Image* thumImg = nullptr;
  Label* titleText = nullptr;
  Label* subText = nullptr;

 private:
  ResultCallback endCallback;
};

/// A message that the player must close.
class NoticePopupCanvas : public BasePopupCanvas {
 public:
  NoticePopupCanvas() : BasePopupCanvas(PopupType::notice) {}
  void OpenCanvas(Text message, ResultCallback callback) override;
  void OnClickedClose();

  Label* infoText = nullptr;

 private:
  ResultCallback endCallback;
};

/// Shows from when to when something is on sale.
class PeriodDisplayPanel : public CommonUI {
 public:
  /// The dates' parts are divided by "/". An annual period shows only two of them.
  void SetData(const std::string& startDate, const std::string& endDate, bool annually);

  Label* displayText = nullptr;
};
