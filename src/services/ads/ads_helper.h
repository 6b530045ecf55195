#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/named_enum.h"

/// Asks for rewarded ads, and keeps count of them: by day, and by shop product. Offers that also
/// take an ad ticket go through AdMgr.
namespace AdsHelper {

/// Where an ad is offered. Analytics know a placement by its name.
NAMED_ENUM(EPlacement, product, special_double_gold, daily_reward_double, rude_0, rude_1_five_gold,
           rude_2, puzzle_item_add_turn, puzzle_item_double_pick, double_tip, charge_count,
           lobby_booster, Minigame_reward_ad2x, Minigame_Numplus5, Tip_ad2x, popup_store);

/// The saved count of ads watched for one product.
struct UserAdsState {
  /// When the product was first looked up; later watches leave it alone.
  std::string LastWatchedTime;
  int WatchedCount = 0;
};

/// Plays an ad with the game silent, then tells `done` whether to grant the reward. While another
/// request is pending the answer is false, at once.
void ShowRewardedVideoAds(const std::string& placement, Callback<bool> done);
void ShowRewardedVideoAds(EPlacement placement, Callback<bool> done);
void ShowRewardedVideoAds_Shop(const std::string& productKey, Callback<bool> done);
std::string ShopPlacement(const std::string& productKey);

/// An interstitial, if the pacing allows one. The game shows none at present.
void ShowInterstitialAds(const std::string& placement, Action done);

/// Every request counts, also one that fails.
int CountOfAdsPlayForDay();
void ClearCountOfAdsPlayForDay();

/// Whether rewards come without an ad. Only ever true in a developer build.
bool IsSkippedRewardedVideoAds();
void SetIsSkippedRewardedVideoAds(bool skipped);

void IncreaseWatchedAdsCount(const std::string& key);
UserAdsState GetUserAdsState(const std::string& key);
void RemoveUserAdsState(const std::string& key);

}  // namespace AdsHelper
