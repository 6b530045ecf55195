#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_singleton.h"
#include "framework/ads/adapter.h"

namespace Quillbark::Ads {

/// The front of the ad layer: it owns one adapter, passes requests on, and paces interstitials by
/// the remote config. Before `Init`, or while ads are off, requests are refused at once.
class AdManager : public SceneSingleton<AdManager> {
 public:
  using Code = AdCode;
  static constexpr float kTimeOutSec = 5;

  explicit AdManager(std::unique_ptr<IAdapter> adapter) : _adapter(std::move(adapter)) {}

  /// Once in a run. Without an adapter it uses the ad mediation's.
  static void Init(std::unique_ptr<IAdapter> adapter = nullptr);

  static bool Enable();
  static void SetEnable(bool enable);
  /// Whether a long absence earns an interstitial. Off at first.
  static bool EnablePauseAd();
  static void SetEnablePauseAd(bool enable);

  static bool IsRewardedAdReady();
  static void ShowRewardedVideo(Callback<Code> callback, const std::string& placement = "",
                                bool waitUntilLoaded = true, float timeOut = kTimeOutSec);

  static void LoadInterstitial();
  static bool IsInterstitialReady();
  static void ShowInterstitial(Callback<bool> callback, const std::string& placement = "",
                               bool waitUntilLoaded = true, float timeOut = kTimeOutSec);
  static void CancelInterstitial();
  static void HideInterstitial();
  /// Shows one if the pacing allows. `callback` runs when the request is over, however it went.
  static void ShowInterstitialByCondition(Action callback = nullptr, std::string placement = "");
  /// The pacing's decision. Asking counts as a show.
  static bool CheckInterstitial(int stage);

  static void LoadBanner(BannerPosiiton position);
  static void ShowBanner();
  static void HideBanner();

 private:
  static IAdapter* FindAdapter();
  /// Null too while ads are off.
  static IAdapter* FindEnabledAdapter();

  void Awake() override;
  void OnApplicationPause(bool paused) override { _adapter->OnApplicationPause(paused); }

  std::unique_ptr<IAdapter> _adapter;
};

}  // namespace Quillbark::Ads
