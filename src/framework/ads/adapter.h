#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/named_enum.h"

namespace Quillbark::Ads {

/// How a rewarded request ended. Only REWARED earns the reward: SUCCESS is an ad closed early.
NAMED_ENUM(AdCode, NONE, REWARED, SUCCESS, FAIL, CANCEL, LOAD_FAIL, TIME_OUT);

enum class BannerPosiiton { TOP, BOTTOM };

/// One ad service, as the AdManager sees it.
class IAdapter {
 public:
  virtual ~IAdapter() = default;

  virtual void OnApplicationPause(bool pauseStatus) = 0;
  virtual void Init() = 0;

  virtual void LoadBanner(BannerPosiiton position) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;

  virtual void LoadInterstitial() = 0;
  /// Answers true when one was shown and closed.
  virtual void ShowInterstitial(Callback<bool> callback, const std::string& placement,
                                bool waitUntilLoaded, float timeOut) = 0;
  /// Forgets the pending request without answering it.
  virtual void HideInterstitial() = 0;
  /// Answers the pending request with false.
  virtual void CancelInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;

  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowRewardedVideo(Callback<AdCode> callback, const std::string& placement,
                                 bool waitUntilLoaded, float timeOut) = 0;
};

}  // namespace Quillbark::Ads
