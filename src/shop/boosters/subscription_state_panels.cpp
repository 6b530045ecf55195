/*
 * Drives the booster tiles on the HUD. `UpdatePanel` asks the saved subscription whether the
 * booster runs and, if so, shows a countdown; if not, a plain panel hides and an offering panel
 * goes on to `ShowOffer`. That step sets the flags which a later tap reads, and an accepted offer
 * passes through `Accept` to `Grant`, at once when free and otherwise after an ad. `InitPanel` has
 * to come before the other calls, since it finds the picture and subscribes to language changes.
 */
#include "shop/boosters/subscription_state_panels.h"

#include <algorithm>

#include "core/player/user_product_loader.h"
#include "core/player/user_subscription_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/tables/lookup.h"
#include "core/text/text_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "engine/graphics/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/ads/ad_mgr.h"
#include "services/ads/ad_popups.h"
#include "shop/boosters/subscription_catalogue.h"
#include "shop/boosters/subscription_mgr.h"
#include "shop/products/offer_ad.h"
#include "shop/products/offer_record.h"
#include "shop/products/product_catalogue.h"
#include "world/areas/area_mgr.h"
#include "world/benefits/benefit_mgr.h"

namespace {

enum class Offer { hidden, free, ad };

bool IsInPuzzle() { return AreaMgr::Instance()->curAreaType == AreaType::match_game; }

int Grants(SubscriptionCategory category) {
  return UserSubscriptionLoader::Instance().GetUserSubscriptionState(category).count;
}

/// The first automatic orders earn free double gold, and that earns a free gold magnet.
Offer OfferOf(SubscriptionCategory category) {
  using enum SubscriptionCategory;
  // A kind that has been granted before is past the introduction and costs an ad from then on.
  // With all counts at 0, only the double gold and the gold magnet are hidden; the other kinds
  // fall through to an ad.
  if (Grants(category) > 0) return Offer::ad;
  if (category == sub_auto_gold_pick) {
    return Grants(sub_pick_double_gold) > 0 ? Offer::free : Offer::hidden;
  }
  if (category == sub_pick_double_gold) {
    const int orders = Grants(sub_auto_accept_order);
    if (orders <= 0) return Offer::hidden;
    // Free only at a count of exactly 1. A player who reaches 2 orders without having taken the
    // double gold is offered it for an ad instead.
    if (orders == 1) return Offer::free;
  }
  return Offer::ad;
}

}  // namespace

void SubscriptionStatePanel::InitPanel() {
  subscriptionInfo = SubscriptionLoader::Instance().GetSubscriptionInfo(subscriptionCategory);
  if (subscriptionInfo) thumImg->SetSprite(subscriptionInfo->icon);
  // The texts are made when the panel updates, so a change of language has to run the update
  // again.
  TextLoader::Instance().AddLanguageChange(*this, [this] { UpdatePanel(); });
  ActivePanel(false);
}

void SubscriptionStatePanel::UpdatePanel() {
  // The order of the tests matters: in the puzzle `ShowCountdown` is not called at all, and the
  // panel stays as it was.
  if (!IsInPuzzle() && !ShowCountdown()) ActivePanel(false);
}

// Leaves the panel visible even when the booster is not running, so a caller that gets false must
// hide it or fill it with an offer.
bool SubscriptionStatePanel::ShowCountdown() {
  const CheckSubscriptionInfo check =
      UserSubscriptionLoader::Instance().CheckSubscript(subscriptionCategory);
  activeSubscription = check.active;
  ActivePanel(true);
  // Without this, the earlier countdown would go on writing to the same label beside the new one.
  countdown_.Stop();
  iconAnim->SetTrigger(check.active ? "active" : "idle");
  if (check.active) countdown_ = StartRoutine(ProcessDuration(check.remainTimeSec));
  return check.active;
}

Routine SubscriptionStatePanel::ProcessDuration(int remainTimeSec) {
  // From a remainder of 3 it passes 3, 2, 1, 0 and -1, a second each. That makes 5 seconds, one
  // more than `SubscriptionTimer` waits for the same remainder, so outside the puzzle the timer's
  // refresh normally replaces this countdown before it ends.
  for (int left = remainTimeSec; left >= -1; --left) {
    timeText->SetText(TimeMgr::Instance().SecToString(left));
    co_await Seconds(1);
  }
  // This refreshes the panel too.
  SubscriptionMgr::Instance()->UpdateMgr();
  RefreshBenefits();
}

void SubscriptionStatePanel::OnApplicationFocus(bool focused) {
  if (focused && IsShown()) UpdatePanel();
}

void SubscriptionCountLimitStatePanel::OnApplicationFocus(bool focused) {
  // Hidden panels refresh too, unlike in the base class, because the update may find an offer
  // where there was none.
  if (focused) UpdatePanel();
}

void SubscriptionCountLimitStatePanel::StartGame() {
  // Must come before the update: `ShowOffer` subtracts the count from the limit, and yesterday's
  // count could keep today's offer hidden.
  DailyAdCount(productKey).ResetOnNewDay();
  UpdatePanel();
}

void SubscriptionCountLimitStatePanel::UpdatePanel() {
  // Tested before the puzzle check, so that switching the shop off hides the tile there as well.
  if (!IsShopFunctionOn()) return ActivePanel(false);
  if (IsInPuzzle()) return;
  // Cleared before the state is worked out. While the booster runs `ShowOffer` is skipped, and a
  // tap must not open an offer left over from an earlier update.
  ableToWatchAd = false;
  isFreePlay = false;
  adIconObj->SetActive(false);
  thumImg->color = Color::White();
  if (!ShowCountdown()) ShowOffer();
  // Comes last because `ShowOffer` decides `isFreePlay`.
  panelAnim->SetTrigger(isFreePlay ? "free" : "idle");
}

void SubscriptionCountLimitStatePanel::ShowOffer() {
  const Offer offer = OfferOf(subscriptionCategory);
  // With a limit of 5 and a count of 2, 3 ads are left and the label reads "3/5". At a count of 5
  // the tile hides, and that holds for a free offer too.
  const int adsLeft = SaturatingSub(limitCount, DailyAdCount(productKey).Count());
  if (offer == Offer::hidden || adsLeft <= 0) return ActivePanel(false);
  ableToWatchAd = true;
  isFreePlay = offer == Offer::free;
  thumImg->color = inactiveColor;
  adIconObj->SetActive(!isFreePlay);
  timeText->SetText(isFreePlay ? Localized("word_free")
                               : fmt::format("{}/{}", adsLeft, limitCount));
}

void SubscriptionCountLimitStatePanel::OnClickedBtn() {
  PlayClick();
  // While an ad for this product is still awaited, a second tap must not ask for another.
  if (!ableToWatchAd || IsAdPending(productKey)) return;
  const ResultCallback onAnswer = [this](CallbackResult result) {
    if (result == CallbackResult::success) Accept();
  };
  BasePopupCanvas* popup = PopupMgr::Instance()->OpenPopup(
      PopupType::AdYesOrNo, Localized(NameOf(subscriptionCategory)),
      Localized(isFreePlay ? "message_get_free_booster" : "message_get_ad_booster"),
      ThumOf(subscriptionInfo), onAnswer);
  // The cast gives null both when there is no popup and when it is of another type, so either case
  // skips the free look.
  auto* question = dynamic_cast<AdYesOrNoPopupCanvas*>(popup);
  if (question && isFreePlay) question->ShowAsFree();
}

void SubscriptionCountLimitStatePanel::Accept() {
  if (isFreePlay) {
    // Only the time is recorded here, without the `AddWatched` of the ad path. The shop's
    // daily-limit panel reads `lastTake` for its wait, so a gift under the same key starts the
    // wait there too.
    DailyAdCount(productKey).lastTake.SetNow();
    return Grant();
  }
  const std::string placement =
      NameOf(AdsHelper::EPlacement::lobby_booster) + NameOf(subscriptionCategory);
  AdMgr::Instance()->ShowRewardedVideoAds(placement, AwaitAd(*this, productKey, [this] {
                                            ReportAdMission();
                                            // Counted before `Grant`, so that the refresh it
                                            // causes already works with the new count.
                                            DailyAdCount(productKey).AddWatched();
                                            Grant();
                                          }));
}

// The product is looked up by key at this moment, and if the catalogue has none, nothing is
// granted.
void SubscriptionCountLimitStatePanel::Grant() {
  // Adding the time refreshes the timers and these panels.
  if (const ProductData* product = ProductLoader::Instance().GetProductData(productKey)) {
    UserProductLoader::Instance().PurchaseProduct(*product);
  }
}

void SubscriptionContainerPanel::InitPanel() {
  for (SubscriptionStatePanel* panel : subscriptionStatePanels) panel->InitPanel();
}

void SubscriptionContainerPanel::StartGame() {
  for (SubscriptionStatePanel* panel : subscriptionStatePanels) panel->StartGame();
}

void SubscriptionContainerPanel::UpdatePanel() {
  for (SubscriptionStatePanel* panel : subscriptionStatePanels) panel->UpdatePanel();
}

SubscriptionStatePanel* SubscriptionContainerPanel::GetSubscriptionStatePanel(
    SubscriptionCategory category) const {
  const auto found = std::ranges::find(subscriptionStatePanels, category,
                                       &SubscriptionStatePanel::subscriptionCategory);
  return found == subscriptionStatePanels.end() ? nullptr : *found;
}

void SubscriptionCanvas::StartGmae() {
  StartGame();
  UpdateCanvas();
}

// The holder is switched on for the refresh and stays on only if a panel is active afterwards.
// With no panels at all `any_of` is false, and it hides.
void SubscriptionCanvas::UpdateCanvas() {
  ActiveCanvas(true);
  UpdatePanel();
  ActiveCanvas(std::ranges::any_of(subscriptionStatePanels, &SubscriptionStatePanel::IsActive));
}
