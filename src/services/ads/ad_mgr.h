#pragma once

#include <string>

#include "engine/scene/scene_singleton.h"
#include "services/ads/ads_helper.h"

/// The way in for "watch an ad for a reward". A player with ad tickets is first offered to spend
/// one instead. `done` is told once whether to grant; the caller counts the ad-watch mission.
class AdMgr : public SceneSingleton<AdMgr> {
 public:
  void ShowRewardedVideoAds(AdsHelper::EPlacement placement, Callback<bool> done);
  void ShowRewardedVideoAds(const std::string& placement, Callback<bool> done);
  void ShowRewardedVideoAds_Shop(const std::string& productKey, Callback<bool> done);
};
