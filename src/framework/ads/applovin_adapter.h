#pragma once

#include "engine/scene/routine.h"
#include "framework/ads/adapter.h"

namespace platform {
struct AdError;
}

namespace Quillbark::Ads::Adapter {

/// The adapter of the ad mediation. It keeps one interstitial and one rewarded video loaded,
/// serves one request of each at a time, and reports what happens to analytics.
class ApplovinAdapter : public IAdapter {
 public:
  void OnApplicationPause(bool pauseStatus) override;
  void Init() override;

  void LoadBanner(BannerPosiiton position) override;
  void HideBanner() override;
  void ShowBanner() override;

  void LoadInterstitial() override;
  /// While any request is pending, this one is answered with false.
  void ShowInterstitial(Callback<bool> callback, const std::string& placement, bool waitUntilLoaded,
                        float timeOut) override;
  void HideInterstitial() override;
  void CancelInterstitial() override { AnswerInterstitial(false); }
  bool IsInterstitialReady() const override;

  bool IsRewardedVideoReady() const override;
  /// While another is pending, this one is answered with FAIL.
  void ShowRewardedVideo(Callback<AdCode> callback, const std::string& placement,
                         bool waitUntilLoaded, float timeOut) override;

 private:
  void OnSdkStarted();

  void ListenToInterstitials();
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed(const platform::AdError& error);
  void ServeInterstitial(bool waitUntilLoaded, float timeOut);
  void AnswerInterstitial(bool shown);

  void ListenToRewardedVideos();
  void LoadRewardedAd();
  void OnRewardedHidden();
  void DisplayRewardedVideo();
  Routine DisplayWhenLoaded(float timeOut);
  void AnswerRewarded(AdCode code);

  void ListenToBanners();
  void CreateBanner();
  void DisplayBanner();

  bool _isInitialized = false;

  bool _bannerCreated = false;
  bool _bannerLoaded = false;
  bool _bannerShow = false;
  BannerPosiiton _bannerPosition = BannerPosiiton::TOP;

  bool _interstitialShow = false;
  std::string _interstitialPlacement;
  Callback<bool> _interstitialCallback;
  RoutineHandle _interstitialTimeOut;
  /// Failed loads in a row.
  int _retryAttempt = 0;

  bool _rewardedPending = false;
  bool _isRewarded = false;
  std::string _rewardedPlacement;
  Callback<AdCode> _rewardedVideoCallback;
  /// Seconds before the next load: none after a success.
  float _dealyedLoadTimeRewardedVideo = 0;
};

}  // namespace Quillbark::Ads::Adapter
