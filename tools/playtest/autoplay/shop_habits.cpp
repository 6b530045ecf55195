/*
 * Tours the pages of the shop, tapping the buy buttons of the offers that CostsNothing lets
 * through, and separately takes a free booster from its panel. Only the tour is limited by a
 * timer; the booster is tried whenever a shown panel has a free play.
 */
#include "playtest/autoplay/player.h"
#include "services/ads/ads_helper.h"
#include "shop/boosters/subscription_mgr.h"
#include "shop/boosters/subscription_state_panels.h"
#include "shop/products/offer_record.h"
#include "shop/products/product_catalogue.h"
#include "shop/products/shop_base_panel.h"
#include "shop/screen/shop_canvas.h"
#include "shop/screen/shop_mgr.h"

namespace playtest {
namespace {

constexpr double kLookInShopEverySec = 300;
constexpr double kPageSettlesSec = 0.4;

bool CostsNothing(const ProductData& product) {
  switch (product.currency) {
    case Currency::in_app: return true;
    // A purchase made today blocks the offer until the date changes.
    case Currency::free: return LastPurchaseTime(product.productKey).IsBeforeToday();
    case Currency::ad_count:
      // The price is a number of ads played today: at a price of 3, two are too few and three are
      // enough.
      return AdsHelper::CountOfAdsPlayForDay() >=
             PriceData(product.currency, product.price).GetAmount();
    default: return false;
  }
}

void TakeFreeOffers(Player& player, const ShopBaseCategoryPanel& page) {
  player.TapSoon("Tabs/" + NameOf(page.shopCategory));
  player.Wait(kPageSettlesSec);
  for (const ShopBasePanel* offer : page.shopBasePanels) {
    if (!offer->shopPurchaseBtn->IsShown() || !CostsNothing(*offer->productData)) continue;
    const std::string button = offer->key + "/BuyBtn";
    // A tap works only within reach. Its result is ignored, so one failure does not end the page.
    player.ScrollTo(button);
    player.Tap(button);
  }
}

const Habit kTakeGifts("take the shop's gifts", Priority::errand, [](Player& player) {
  const ShopMgr& shop = *ShopMgr::Instance();
  // A hidden button does not use up the five minutes, but a tap that fails does.
  if (!shop.openBtn->IsShown() || !player.Every(kLookInShopEverySec, "shop") ||
      !player.Tap(shop.openBtn->GetNode())) {
    return false;
  }
  for (const auto* page : shop.shopCanavs->shopBaseCategoryPanels) TakeFreeOffers(player, *page);
  return true;
});

const Habit kTakeFreeBooster("take a free booster", Priority::errand, [](Player& player) {
  for (const auto* panel : SubscriptionMgr::Instance()->containerPanel->subscriptionStatePanels) {
    const auto* offer = dynamic_cast<const SubscriptionCountLimitStatePanel*>(panel);
    if (offer && offer->isFreePlay && offer->IsShown() && player.Tap(offer->GetNode())) {
      return player.TapSoon("FreeBtn");
    }
  }
  return false;
});

}  // namespace
}  // namespace playtest
