/*
 * Writes the price text and icons on an offer's button from the product's currency and price,
 * together with ad counts and last-use times. `SetProductData` keeps a pointer to the product and
 * calls the virtual `ShowProduct`, which runs `UpdatePanel` unless a kind overrides it; later
 * refreshes call `UpdatePanel` alone. Because only the pointer is kept, the product must outlive
 * the panel. An `UpdatePanel` that tests the currency leaves the panel as it was for the
 * currencies it doesn't name.
 */
#include "shop/products/shop_price_panels.h"

#include "core/text/text_loader.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ads_helper.h"
#include "shop/products/offer_record.h"
#include "shop/products/product_catalogue.h"
#include "shop/products/shop_countdown.h"
#include "world/wealth/currency_catalogue.h"

namespace {

int WatchedFor(const ProductData& product) {
  return AdsHelper::GetUserAdsState(product.productKey).WatchedCount;
}

}  // namespace

void ShopPricePanel::SetProductData(const ProductData& product) {
  productData = &product;
  ShowProduct();
}

void ShopPricePanel::ShowWord(const char* textKey) { valueText->SetText(Localized(textKey)); }

void ShopPricePanel::ShowCurrencyIcon() {
  currencyImg->SetSprite(CurrencyLoader::Instance().GetIcon(productData->currency));
  currencyImg->SetActive(true);
}

void ShopPricePanel::ShowProgress(int ads) {
  valueText->SetText(fmt::format("{}/{}", ads, PriceAmount()));
}

// A price that isn't a whole number counts as 0, so an ad price like that shows words, not a
// count.
int ShopPricePanel::PriceAmount() const { return ParseInt(productData->price).value_or(0); }

void ShopAdPricePanel::UpdatePanel() {
  if (productData->currency == Currency::ad_count) {
    const int today = AdsHelper::CountOfAdsPlayForDay();
    readyPanel->SetActive(today >= PriceAmount());
    normalPanel->SetActive(today < PriceAmount());
    ShowProgress(today);
  } else if (productData->currency == Currency::ad) {
    // A single ad needs no count: price "1" shows the words, while price "3" with one ad watched
    // shows "1/3".
    PriceAmount() < 2 ? ShowWord("word_watch_ad") : ShowProgress(WatchedFor(*productData));
  }
}

void ShopCrystalPricePanel::ShowProduct() {
  if (productData->currency != Currency::crystal) return;
  ShowCurrencyIcon();
  valueText->SetText(productData->price);
}

void ShopCurrencyPricePanel::ShowProduct() {
  ShowCurrencyIcon();
  switch (productData->currency) {
    case Currency::ad:
      return PriceAmount() < 2 ? ShowWord("word_free") : ShowProgress(WatchedFor(*productData));
    case Currency::ad_cool_time: return ShowWord(CoolTimeLeft() > 0 ? "word_wait" : "word_free");
    case Currency::ad_count: {
      const int today = AdsHelper::CountOfAdsPlayForDay();
      return today >= PriceAmount() ? ShowWord("word_receive_reward") : ShowProgress(today);
    }
    default:
      // Hides the icon that `ShowCurrencyIcon` has just switched on, since an in-app price is
      // shown as text alone.
      currencyImg->SetActive(productData->currency != Currency::in_app);
      valueText->SetText(productData->price);
  }
}

void ShopCurrencyPricePanel::UpdatePanel() {
  if (productData->currency == Currency::ad_cool_time) {
    const int left = CoolTimeLeft();
    if (left == 0) return ShowWord("word_watch_ad");
    valueText->SetText(Format(Localized("word_wait_sec"), left));
  } else if (productData->currency == Currency::ad) {
    currencyImg->SetActive(PriceAmount() > 1);
    PriceAmount() > 1 ? ShowProgress(WatchedFor(*productData)) : ShowWord("word_watch_ad");
  }
}

int ShopCurrencyPricePanel::CoolTimeLeft() const {
  // For `ad_cool_time` the price is the length of the wait, not a number of ads.
  return LastCoolTimeAd(productData->productKey).WaitLeft(PriceAmount());
}

void ShopFreePricePanel::UpdatePanel() {
  const bool available = LastPurchaseTime(productData->productKey).IsBeforeToday();
  ShowWord(available ? "word_free" : "word_got");
  bgImg->SetSprite(available ? activeSprite : inactiveSprite);
}

void ShopInAppPricePanel::UpdatePanel() {
  if (productData->currency == Currency::in_app) ShowWord("word_free");
}

void ShopPriceAdLimitCountPanel::UpdatePanel() {
  if (productData->currency != Currency::ad_limit_count) return;
  const int limitCount = PriceAmount();
  const int left = SaturatingSub(limitCount, DailyAdCount(productData->productKey).Count());
  // With a limit of 5 and 2 ads used this reads "3/5"; with 5 used, "0/5" in the used-up colour.
  valueText->SetText(fmt::format("{}{}/{}", left > 0 ? "" : kUsedUpTag, left, limitCount));
  normalPanel->SetActive(left > 0);
  left > 0 ? timePanel->ActivePanel(false) : timePanel->StartTime();
}

void ShopPriceAdLimitCountPanel::OnApplicationFocus(bool focused) {
  // Focus can arrive before `SetProductData`, when `UpdatePanel` would dereference a null product.
  if (focused && productData) UpdatePanel();
}
