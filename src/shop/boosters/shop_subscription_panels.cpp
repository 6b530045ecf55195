/*
 * Gives boosters for rewarded ads in the shop. `Refresh` asks the subclass how long the wait still
 * is and shows either a live button or a countdown. `Purchase` checks the wait again and shows the
 * ad, and the callback then reports the mission, records the ad and grants the booster. The two
 * kinds of panel differ in where the wait comes from: one takes it from the price, the other from
 * the booster's duration, with a daily limit on top.
 */
#include "shop/boosters/shop_subscription_panels.h"

#include "core/popups/popup_mgr.h"
#include "core/tables/packed_value.h"
#include "core/text/text_loader.h"
#include "services/ads/ad_mgr.h"
#include "shop/products/offer_ad.h"
#include "shop/products/offer_record.h"
#include "shop/products/product_catalogue.h"
#include "shop/products/shop_countdown.h"

void ShopSubscriptionPanel::OnClickedSubInfoBtn() {
  PopupMgr::Instance()->OpenPopup(PopupType::productInfo, Localized(key), Localized(key + "_info"),
                                  productData->thum, nullptr);
}

void ShopSubscriptionAdPanel::SetProductData() { timeDisplayPanel->SetShopPanel(*this); }

void ShopSubscriptionAdPanel::Refresh() {
  const int wait = WaitLeft();
  shopPurchaseBtn->ActiveBtn(wait == 0);
  wait > 0 ? timeDisplayPanel->StartTime(wait) : timeDisplayPanel->ActivePanel(false);
  UpdatePrice();
}

int ShopSubscriptionAdCoolTimePanel::WaitLeft() const {
  return LastCoolTimeAd(key).WaitLeft(Price().GetAmount());
}

void ShopSubscriptionAdCoolTimePanel::Purchase() {
  // Asked again here because the button only reflects the wait at the last `Refresh`.
  if (WaitLeft() > 0) return;
  const ResultCallback onAnswer = [this](CallbackResult result) {
    if (result == CallbackResult::success) WatchAd();
  };
  PopupMgr::Instance()->OpenPopup(PopupType::purchase, Localized("word_watch_reward"),
                                  Localized("message_watch_reward"), productData->thum,
                                  PriceData(Currency::ad_cool_time, productData->price), onAnswer);
}

void ShopSubscriptionAdCoolTimePanel::WatchAd() {
  const Action onWatched = [this] {
    ReportAdMission();
    // The wait starts in the callback, so merely agreeing to the ad does not start it.
    LastCoolTimeAd(key).SetNow();
    Grant();
  };
  // Not through AdMgr: no ticket stands in for this ad.
  AdsHelper::ShowRewardedVideoAds("Shop_reward_booster_" + key, AwaitAd(*this, key, onWatched));
}

void ShopSubscriptionLimitCountPanel::SetProductData() {
  ShopSubscriptionAdPanel::SetProductData();
  DailyAdCount(key).ResetOnNewDay();
}

int ShopSubscriptionLimitCountPanel::WaitLeft() const {
  const auto time = KeyCount::Parse(productData->value);
  // A product value that does not parse asks for a wait of 0 seconds.
  return DailyAdCount(key).lastTake.WaitLeft(time ? time->count : 0);
}

void ShopSubscriptionLimitCountPanel::Purchase() {
  // The price is the daily limit: with a price of 3, a count of 2 still passes and a count of 3 is
  // refused.
  if (WaitLeft() > 0 || DailyAdCount(key).Count() >= Price().GetAmount()) return;
  const Action onWatched = [this] {
    ReportAdMission();
    DailyAdCount(key).AddWatched();
    Grant();
  };
  AdMgr::Instance()->ShowRewardedVideoAds_Shop(key, AwaitAd(*this, key, onWatched));
}
