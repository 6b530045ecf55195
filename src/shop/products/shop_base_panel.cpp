/*
 * Carries one offer from set-up to sale. InitPanel finds the button, the price display and the
 * catalogue row; after that StartGame, UpdatePanel and PurchasedProduct test productData and pass
 * on to hooks that subclasses replace, which is why the hooks use it unchecked. A purchase goes by
 * currency: gold and crystals are confirmed and spent, ads are confirmed and counted, and in-app
 * products go straight to Grant.
 */
#include "shop/products/shop_base_panel.h"

#include "core/hud/currency_bar.h"
#include "core/player/user_product_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "services/ads/ads_helper.h"
#include "shop/products/offer_ad.h"
#include "shop/products/product_catalogue.h"
#include "shop/products/shop_price_panels.h"
#include "shop/screen/shop_mgr.h"
#include "shop/screen/shop_popups.h"

namespace {

/// A price that should be a number and is none must not read as nothing to pay.
bool HasReadablePrice(const ProductData& product) {
  // In-app and free products pass whatever their price text holds; for the other currencies it has
  // to parse as a number.
  return product.currency == Currency::in_app || product.currency == Currency::free ||
         ParseInt(product.price).has_value();
}

}  // namespace

const ProductData* ShopBasePanel::FindOffered(const std::string& key) {
  const ProductData* product = ProductLoader::Instance().GetProductData(key);
  return product && HasReadablePrice(*product) ? product : nullptr;
}

// ClickPurchaseBtn follows this pointer unchecked, so it has to be set before the first tap.
void ShopPurchaseBtn::InitBtn(ShopBasePanel& panel) { shopBasePanel = &panel; }

void ShopPurchaseBtn::ClickPurchaseBtn() {
  PlayClick();
  shopBasePanel->PurchasedProduct();
}

void ShopBasePanel::InitPanel() {
  shopPurchaseBtn = GetNode().FindInChildren<ShopPurchaseBtn>();
  shopPurchaseBtn->InitBtn(*this);
  shopPricePanel = GetNode().FindInChildren<ShopPricePanel>();
  productData = FindOffered(key);
  if (!productData) return ActivePanel(false);
  SetProductData();
  ShowTexts();
  TextLoader::Instance().AddLanguageChange(*this, [this] { ShowTexts(); });
}

void ShopBasePanel::ShowTexts() {
  titleText->SetText(Localized(key));
  if (shopPricePanel) shopPricePanel->SetProductData(*productData);
}

void ShopBasePanel::StartGame() {
  if (productData) OnStartGame();
}

void ShopBasePanel::UpdatePanel() {
  if (productData) Refresh();
}

void ShopBasePanel::PurchasedProduct() {
  // A tap is dropped while an ad for this key is pending, so it cannot start another one
  // meanwhile.
  if (productData && !IsAdPending(key)) Purchase();
}

bool ShopBasePanel::CheckExpiration() const {
  return !productData || TimeMgr::Instance().CheckExpiration(productData->expiration);
}

PriceData ShopBasePanel::Price() const { return {productData->currency, productData->price}; }

void ShopBasePanel::Purchase() {
  switch (productData->currency) {
    case Currency::gold:
    case Currency::crystal:
      if (!CheckBalance()) return;
      return Confirm([this] {
        // The answer comes later than the first check, and the balance may have dropped while the
        // popup was open, so it is checked again right before spending.
        if (!CheckBalance()) return;
        Price().Spend(kPlacement, key);
        Grant();
      });
    case Currency::in_app: return Grant();
    case Currency::ad: return Confirm([this] { WatchCountedAd(); });
    default: return;
  }
}

bool ShopBasePanel::CheckBalance() const {
  if (Price().CanPay()) return true;
  ShowToast(productData->currency == Currency::gold ? "message_lack_gold" : "message_lack_crystal");
  return false;
}

void ShopBasePanel::Confirm(Action onYes) {
  const auto onAnswer = [onYes = std::move(onYes)](bool yes) {
    if (yes) onYes();
  };
  ShopMgr::Instance()->shopPopupCanvas->OpenShopPopup(ShopPopupType::base_popup, {*productData},
                                                      onAnswer);
}

void ShopBasePanel::WatchCountedAd() {
  const Action onWatched = [this] {
    ReportAdMission();
    // Counted before the comparison below, so that this ad is included: with a price of 3, the
    // first two ads only update the price shown and the third grants.
    AdsHelper::IncreaseWatchedAdsCount(key);
    UpdatePrice();
    // The count is never reset: once it has reached the price, every ad grants.
    if (AdsHelper::GetUserAdsState(key).WatchedCount >= Price().GetAmount()) Grant();
  };
  AdsHelper::ShowRewardedVideoAds(AdsHelper::EPlacement::product, AwaitAd(*this, key, onWatched));
}

void ShopBasePanel::Grant(const Action& recordClaim) {
  UserProductLoader::Instance().PurchaseProduct(*productData, recordClaim);
  // The claim has to be recorded by now, since panels decide from saved times and counts what to
  // show.
  ShopMgr::Instance()->UpdateMgr();
  StateMgr::Instance()->UpdateGame();
}

void ShopBasePanel::GrantIfInApp(const Action& recordClaim) {
  if (productData->currency == Currency::in_app) Grant(recordClaim);
}

void ShopBasePanel::UpdatePrice() {
  if (shopPricePanel) shopPricePanel->UpdatePanel();
}
