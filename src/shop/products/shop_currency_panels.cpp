/*
 * Sets out how the currency offers depart from the base panel: gold is worked out from the
 * player's menus and paid for in crystals, daily crystals are limited by saved times, and ad
 * tickets are free or in-app. For the daily crystals, Refresh reads the saved state and Purchase
 * writes it before granting, so that the button and the countdown follow the claim at once. The
 * saved keys carry the panel's own key, which keeps the limits of different offers apart.
 */
#include "shop/products/shop_currency_panels.h"

#include "core/events/red_dot_mgr.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_product_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/save/save_loader.h"
#include "core/text/text_loader.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/ui/label.h"
#include "services/ads/ad_mgr.h"
#include "shop/products/offer_ad.h"
#include "shop/products/offer_record.h"
#include "shop/products/product_catalogue.h"
#include "shop/products/shop_countdown.h"
#include "shop/screen/shop_mgr.h"
#include "world/wealth/currency_catalogue.h"

namespace {

/// A gold pack of value 1 is worth this many orders of the dearest menu.
constexpr int kOrdersPerGoldPack = 100;

}  // namespace

void ShopGoldPanel::Refresh() {
  ActivePanel(true);
  // A value of 2 makes 200 orders; with a dearest menu of 500 that is 100,000 gold. A value that
  // is no number gives 0, and both multiplications stop at the int limit.
  const int orders = SaturatingMul(ParseInt(productData->value).value_or(0), kOrdersPerGoldPack);
  goldAmount = SaturatingMul(UserMenuLoader::Instance().GetMaxPriceMenu(), orders);
  titleText->SetText(CurrencyLoader::ConvertPrice(goldAmount));
}

PriceData ShopGoldPanel::CrystalPrice() const { return {Currency::crystal, productData->price}; }

void ShopGoldPanel::Purchase() {
  if (!CrystalPrice().CheckAbleToPurchase(true)) return;
  const ResultCallback onAnswer = [this](CallbackResult result) {
    if (result == CallbackResult::success) Exchange();
  };
  // The popup's own question and the picture say it all.
  PopupMgr::Instance()->OpenPopup(PopupType::purchase, "", productData->thum, CrystalPrice(),
                                  onAnswer);
}

void ShopGoldPanel::Exchange() {
  // Checked again because crystals may have been spent while the popup was open.
  if (!CrystalPrice().CheckAbleToPurchase(true)) return;
  CrystalPrice().Spend(kPlacement, key);
  // The catalogue row holds the size of the pack, not an amount of gold, so a copy carries the sum
  // worked out in Refresh. The inherited Grant would hand over the row as it stands.
  ProductData gold = *productData;
  gold.productCategory = ProductCategory::gold;
  gold.value = std::to_string(goldAmount);
  UserProductLoader::Instance().PurchaseProduct(gold);
  ShopMgr::Instance()->UpdateMgr();
}

void ShopCrystalPanel::SetProductData() { amountText->SetText(productData->value); }

void ShopDailyCrystalPanel::ShowTaken(bool taken) {
  ActivePanel(!CheckExpiration());
  shopPurchaseBtn->ActiveBtn(!taken);
  taken ? timeDisplayPanel->StartTime() : timeDisplayPanel->ActivePanel(false);
  UpdatePrice();
}

bool ShopCrystalAdPanel::IsAvailable() const {
  return SavedTime(Format(SHOP_CRYSTAL_AD_LAST_TIME, key)).IsBeforeToday();
}

void ShopCrystalAdPanel::OnStartGame() {
  if (!IsAvailable()) return;
  SetRedDot(RedDotCategory::shop, true);
  SetRedDot(RedDotCategory::shop_currency, true);
}

void ShopCrystalAdPanel::Refresh() { ShowTaken(!IsAvailable()); }

void ShopCrystalAdPanel::Purchase() {
  const Action onWatched = [this] {
    // Saved before Grant, whose refresh asks IsAvailable and would otherwise offer the ad again.
    SavedTime(Format(SHOP_CRYSTAL_AD_LAST_TIME, key)).SetNow();
    ReportAdMission();
    AdsHelper::IncreaseWatchedAdsCount(key);
    Grant();
  };
  AdMgr::Instance()->ShowRewardedVideoAds_Shop(key, AwaitAd(*this, key, onWatched));
}

bool ShopCrystalAdCountPanel::IsClaimed() const {
  return SaveLoader::Instance().GetBool(Format(RECEIVE_STATE_IDX, key));
}

void ShopCrystalAdCountPanel::SetClaimed(bool claimed) {
  SaveLoader::Instance().SetBool(Format(RECEIVE_STATE_IDX, key), claimed);
}

void ShopCrystalAdCountPanel::Refresh() {
  // The claim is lifted by the first refresh on a later day than the one it was made on.
  if (IsClaimed() && SavedTime(Format(RECEIVE_TIME_IDX, key)).IsBeforeToday()) SetClaimed(false);
  ShowTaken(IsClaimed());
}

void ShopCrystalAdCountPanel::Purchase() {
  if (IsClaimed()) return;
  // The price is a number of ads here: with a price of 5, a player at 4 gets the hint and nothing
  // is recorded.
  if (AdsHelper::CountOfAdsPlayForDay() < Price().GetAmount()) {
    return ShowToast("message_how_to_get_ad_count_reward");
  }
  SavedTime(Format(RECEIVE_TIME_IDX, key)).SetNow();
  SetClaimed(true);
  Grant();
}

void ShopAdTicketPanel::Purchase() {
  const SavedTime claim = LastPurchaseTime(key);
  const Currency currency = productData->currency;
  // In-app tickets can be had at any time; free ones wait until the last claim lies before today.
  if (currency == Currency::in_app || (currency == Currency::free && claim.IsBeforeToday())) {
    Grant([claim] { claim.SetNow(); });
  }
}

void ShopAdTicketPanel::OnClickedInfoBtn() {
  PopupMgr::Instance()->OpenPopup(PopupType::productInfo, Localized("ad_ticket"),
                                  Localized("ad_ticket_info"), productData->thum, nullptr);
}

void ShopAdTicketLimitPurchasePanel::Purchase() {
  productData->currency == Currency::in_app ? Grant() : ShopAdTicketPanel::Purchase();
}
