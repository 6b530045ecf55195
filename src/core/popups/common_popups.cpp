/*
 * Opening one of these popups fills its labels and pictures and, where it answers, keeps the
 * caller's callback until a click or a timer runs it. The purchase popup leads its shorter forms
 * into the full one. Canvases are reused, so whatever an opening does not write still shows the
 * previous content.
 */
#include "core/popups/common_popups.h"

#include <fmt/ranges.h>

#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "shop/prices/price_data.h"
#include "shop/screen/shop_mgr.h"
#include "world/wealth/currency_catalogue.h"

namespace {

constexpr float kToastShownSec = 2.5f;
// Offset 0 and scale 1. Passing it resets a picture that an earlier opening moved or scaled.
constexpr Rect kUnmoved{0, 0, 1, 1};

// With a partCount of 2, "2024/12/25" becomes "2024.12"; with 3 it becomes "2024.12.25". A shorter
// date keeps the parts it has, since resize must not add empty ones.
std::string Dotted(const std::string& date, size_t partCount) {
  auto parts = Split(date, '/');
  parts.resize(std::min(parts.size(), partCount));
  return fmt::format("{}", fmt::join(parts, "."));
}

}  // namespace

void ToastPopupCanvas::OpenCanvas(Text message, ResultCallback) {
  ActiveCanvas(true);
  text->SetText(message);
  // An earlier toast's timer runs on, and ends this one too.
  After(kToastShownSec, [this] { ActiveCanvas(false); });
}

void BlockPopupCanvas::OpenCanvas(Text message, ResultCallback) {
  ActiveCanvas(true);
  infoText->SetText(message);
}

void YesOrNoPopupCanavs::OpenCanvas(Text title, Text question, ResultCallback callback) {
  ActiveCanvas(true);
  endCallback = std::move(callback);
  titleText->SetText(title);
  subText->SetText(question);
}

void YesOrNoPopupCanavs::Close(CallbackResult result) {
  PlayClick();
  ActiveCanvas(false);
  endCallback(result);
}

void PurchasePopupPricePanel::SetPriceData(const PriceData& price) {
  switch (price.currency) {
    case Currency::ad:
    case Currency::ad_cool_time:
    case Currency::ad_limit_count: valueText->SetText(Localized("word_free")); break;
    // The amount label keeps its text for this currency; only the icon below is set.
    case Currency::ad_count: break;
    default: {
      const auto amount = ParseInt(price.value);
      // Text that does not parse as a number gives a blank label instead of a misleading zero.
      valueText->SetText(amount ? CurrencyLoader::ConvertPrice(*amount) : "");
    }
  }
  const CurrencyInfo* info = CurrencyLoader::Instance().GetCurrencyInfo(price.currency);
  // An unknown currency gets an empty sprite, so the icon of the previous offer does not linger.
  currenyImg->SetSprite(info ? info->thum : Sprite());
}

// The other two forms end up here through Ask. This one does not touch the picture's placing.
void PurchasePopupCanvas::OpenCanvas(Text title, Text name, const Sprite& thum,
                                     const PriceData& price, ResultCallback callback) {
  ActiveCanvas(true);
  endback = std::move(callback);
  titleText->SetText(title);
  subText->SetText(name);
  thumImg->SetSprite(thum);
  pricePanel->SetPriceData(price);
  SetBtnInfoText(price);
}

void PurchasePopupCanvas::OpenCanvas(Text name, const Sprite& thum, const PriceData& price,
                                     ResultCallback callback) {
  Ask(name, thum, price, kUnmoved, std::move(callback));
}

void PurchasePopupCanvas::OpenCanvas(Text name, const Sprite& thum, const PriceData& price,
                                     const Rect& placing, ResultCallback callback) {
  // In the tutorial the purchase counts as accepted: the callback runs inside this call and no
  // popup appears. The form without a placing still asks.
  if (IsTutorialing()) return callback(CallbackResult::success);
  Ask(name, thum, price, placing, std::move(callback));
}

void PurchasePopupCanvas::Ask(Text name, const Sprite& thum, const PriceData& price,
                              const Rect& placing, ResultCallback callback) {
  // A placing with minimum (10, 20) and size (0.5, 0.5) draws the picture at half scale, moved to
  // (10, 20).
  thumImg->GetNode().SetScale(placing.Size()).SetLocalPosition(placing.Min());
  OpenCanvas(Localized("message_ask_purchase"), name, thum, price, std::move(callback));
}

void PurchasePopupCanvas::SetBtnInfoText(const PriceData& price) {
  // Leaves both the flag and the button text as they were.
  if (price.currency == Currency::ad_count) return;
  // The view reads this flag to choose the colour of the yes button, so it must change together
  // with the text.
  asksForAd = price.currency == Currency::ad || price.currency == Currency::ad_cool_time;
  btnInfoText->SetText(Localized(asksForAd ? "word_watch_ad" : "word_purchase"));
}

void PurchasePopupCanvas::Close(CallbackResult result) {
  PlayClick();
  // The popup still shows while the callback runs. A callback that reopens this same popup would
  // see it hidden by the next line.
  endback(result);
  ActiveCanvas(false);
}

void LackCurrenyPopupCanvas::OpenCanvas(Currency currency, int) {
  ActiveCanvas(true);
  // Only these two currencies have a picture and a message here. The missing amount is not shown.
  if (currency != Currency::gold && currency != Currency::crystal) return;
  const bool gold = currency == Currency::gold;
  currencyImg->SetSprite(gold ? goldSprite : crystalSprite);
  valueText->SetText(Localized(gold ? "message_lack_gold" : "message_lack_crystal"));
}

void LackCurrenyPopupCanvas::OnClickedGoToShop() {
  // Closing also plays the click, so it is not played again here.
  OnClickedClose();
  ShopMgr::Instance()->OpenCurrencyPage();
}

void LackCurrenyPopupCanvas::OnClickedClose() {
  PlayClick();
  ActiveCanvas(false);
}

void CompletePurchasePopUpCanvas::OpenCanvas(const Sprite& thum, ResultCallback callback) {
  OpenCanvas(thum, Localized("word_cong_interior"), std::move(callback));
}

void CompletePurchasePopUpCanvas::OpenCanvas(const Sprite& thum, Text message,
                                             ResultCallback callback) {
  ActiveCanvas(true);
  endback = std::move(callback);
  thumImg->SetSprite(thum);
  text->SetText(message);
}

void CompletePurchasePopUpCanvas::OnClickedClose() {
  PlayClick();
  endback(CallbackResult::success);
  ActiveCanvas(false);
}

void LoadingPopupCanvas::OpenCanvas(float seconds, ResultCallback callback) {
  ActiveCanvas(true);
  // The timer holds its own copy of the callback, so two overlapping openings both get their
  // answer, while the first timer to end hides the canvas.
  After(seconds, [this, callback] {
    callback(CallbackResult::success);
    ActiveCanvas(false);
  });
}

void ProductInfoPopupCanvas::OpenCanvas(Text title, Text info, const Sprite& thum,
                                        ResultCallback callback) {
  endCallback = std::move(callback);
  ActiveCanvas(true);
  thumImg->SetSprite(thum);
  titleText->SetText(title);
  subText->SetText(info);
}

void ProductInfoPopupCanvas::OnClickedClose() {
  PlayClick();
  endCallback(CallbackResult::success);
  ActiveCanvas(false);
}

void NoticePopupCanvas::OpenCanvas(Text message, ResultCallback callback) {
  ActiveCanvas(true);
  endCallback = std::move(callback);
  infoText->SetText(message);
}

void NoticePopupCanvas::OnClickedClose() {
  PlayClick();
  // Hidden before the answer, so the callback may open the next notice and have it stay visible.
  ActiveCanvas(false);
  endCallback(CallbackResult::success);
}

void PeriodDisplayPanel::SetData(const std::string& startDate, const std::string& endDate,
                                 bool annually) {
  // An annual period from "5/1" to "5/31" reads "5.1 ~ 5.31". Other periods keep three parts and
  // end in a space.
  const size_t parts = annually ? 2 : 3;
  displayText->SetText(Dotted(startDate, parts) + " ~ " + Dotted(endDate, parts) +
                       (annually ? "" : " "));
}
