/*
 * Reduces each way of asking for a rewarded ad to a placement string, then either plays the ad or
 * offers a ticket first.
 */
#include "services/ads/ad_mgr.h"

#include "core/player/user.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"

void AdMgr::ShowRewardedVideoAds(AdsHelper::EPlacement placement, Callback<bool> done) {
  ShowRewardedVideoAds(NameOf(placement), std::move(done));
}

void AdMgr::ShowRewardedVideoAds_Shop(const std::string& productKey, Callback<bool> done) {
  ShowRewardedVideoAds(AdsHelper::ShopPlacement(productKey), std::move(done));
}

void AdMgr::ShowRewardedVideoAds(const std::string& placement, Callback<bool> done) {
  if (User::Instance().userData.adTicket <= 0) {
    return AdsHelper::ShowRewardedVideoAds(placement, std::move(done));
  }
  // The answer can come after this function has returned, so the closure keeps its own copies.
  const ResultCallback onChosen = [placement, done](CallbackResult useTicket) {
    if (useTicket != CallbackResult::success) {
      // Declining the ticket does not cancel: any result but success goes on to the ad.
      return AdsHelper::ShowRewardedVideoAds(placement, done);
    }
    PlaySound(SoundEffectName::user_ad_ticket);
    User::Instance().AddAdTicket(-1, placement, "ad_ticket");
    // Granted without an ad, after the ticket is spent.
    done(true);
  };
  PopupMgr::Instance()->OpenPopup(PopupType::ad_ticket, onChosen);
}
