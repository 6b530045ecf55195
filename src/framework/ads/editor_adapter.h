/*
 * Stands in for an ad network by answering from a timer: readiness is constantly true, loading and
 * hiding do nothing, and both show methods hand their result to Core::App::Delay.
 */
#pragma once

#include "framework/ads/adapter.h"
#include "framework/core/app.h"

namespace Quillbark::Ads::Adapter {

/// For a build without an ad service: every ad is ready, shows nothing and succeeds a second later.
class EditorAdapter : public IAdapter {
 public:
  static constexpr float kAnswerSec = 1;

  void OnApplicationPause(bool) override {}
  void Init() override {}
  void LoadBanner(BannerPosiiton) override {}
  void HideBanner() override {}
  void ShowBanner() override {}
  void LoadInterstitial() override {}
  void HideInterstitial() override {}
  void CancelInterstitial() override {}
  bool IsInterstitialReady() const override { return true; }
  bool IsRewardedVideoReady() const override { return true; }

  void ShowInterstitial(Callback<bool> callback, const std::string&, bool, float) override {
    // An empty callback schedules nothing. The lambda keeps its own copy because the parameter is
    // gone by the time the delay ends.
    if (callback) Core::App::Delay(kAnswerSec, [callback] { callback(true); });
  }

  void ShowRewardedVideo(Callback<AdCode> callback, const std::string&, bool, float) override {
    if (callback) Core::App::Delay(kAnswerSec, [callback] { callback(AdCode::REWARED); });
  }
};

}  // namespace Quillbark::Ads::Adapter
