/*
 * Carries an offer from question to payment: a popup asks, a yes starts the rewarded ad, and a
 * rewarded ad pays the gold. Each of these ends reports its own outcome to `onSettled`.
 */
#include "characters/visitor_offer.h"

#include "core/player/user.h"
#include "core/popups/popup_mgr.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "progression/quests/quest_catalogue.h"
#include "progression/rewards/reward_data.h"
#include "services/ads/ad_mgr.h"
#include "world/wealth/currency_catalogue.h"
#include "world/wealth/wealth_mgr.h"

namespace {

void Pay(const VisitorOffer& offer) {
  QuestLoader::Instance().AddMission(QuestMissionType::show_ad_count);
  User::Instance().AddGold(offer.gold, "ingame", offer.itemId);
  // With `gold` 500 and `flyingGold` 50, the player gets 500 but the burst is sized for 50.
  FlyWealthFromCenter(WealthType::gold, offer.flyingGold.value_or(offer.gold));
}

}  // namespace

void VisitorOffer::Open(Callback<OfferOutcome> onSettled) const {
  // Copies the whole offer, since the answer can come after the caller's own offer is gone.
  const Callback<bool> onAdEnd = [offer = *this, onSettled](bool rewarded) {
    // Pays first, so that `onSettled` already finds the gold added.
    if (rewarded) Pay(offer);
    onSettled(rewarded ? OfferOutcome::paid : OfferOutcome::adNotWatched);
  };
  const ResultCallback onAnswer = [ad = placement, onAdEnd, onSettled](CallbackResult answer) {
    if (answer != CallbackResult::success) return onSettled(OfferOutcome::declined);
    AdMgr::Instance()->ShowRewardedVideoAds(ad, onAdEnd);
  };

  const RewardData reward{RewardType::gold, goldText.value_or(CurrencyLoader::ConvertPrice(gold))};
  PopupMgr::Instance()->OpenPopup(PopupType::suggest_ad, background, character, Localized(titleKey),
                                  Format(Localized(textKey), textValue), reward, onAnswer);
}
