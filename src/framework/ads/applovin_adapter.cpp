/*
 * Carries ad requests to the mediation SDK and turns its events into answers. An interstitial
 * request is stored, then shown, left waiting under a time-out or given up, and the SDK's events
 * end it through AnswerInterstitial. A rewarded request works alike, but waits in a coroutine that
 * polls each frame and ends in AnswerRewarded. Banners have no answer; their flags decide whether
 * to create, display or wait. Init must come first, since the listeners and the first loads are
 * set up once the SDK has started.
 */
#include "framework/ads/applovin_adapter.h"

#include <algorithm>

#include "engine/base/clocks.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/core/app.h"
#include "framework/core/build_setting.h"
#include "framework/core/user.h"
#include "platform/preferences.h"
#include "platform/services/ad_mediation.h"

namespace Quillbark::Ads::Adapter {
namespace {

using namespace Core::AnalyticsV2;
using enum EInterstitialAdsFunnel;
using Core::App;
using platform::AdCallbacks;
using platform::AdError;
using platform::AdFormat;
using platform::AdInfo;

constexpr const char* kDebuggerOpenedKey = "SDK_TEST";
// Caps the wait between interstitial loads at 2^6 = 64 seconds.
constexpr int kMostRetryDoublings = 6;
constexpr float kRewardedRetrySec = 5;
/// The mediation may tell of the reward only after the close.
constexpr float kRewardGraceSec = 0.5f;

platform::AdMediation& Sdk() { return platform::AdMediation::Instance(); }

ErrorInfo FromSdk(const AdError& error) { return {EErrorFromType::MediationSdk, error.code, ""}; }

void Trace(const char* event, const AdInfo& ad, const AdError& error = {}) {
  const std::string reason = error.code ? fmt::format(": {} {}", error.code, error.message) : "";
  Log::Info("[Ads] {} {}{}", ad.adUnitId, event, reason);
}

/// Sets up the callbacks that all formats share, and returns them for the rest.
AdCallbacks& Listen(AdFormat format, Delegator::AdsEventDelegator& (*events)()) {
  // The reference is to the SDK's own set of callbacks, so what the caller assigns afterwards
  // takes effect there.
  AdCallbacks& on = Sdk().Callbacks(format);
  on.displayed = [](const AdInfo& ad) { Trace("displayed", ad); };
  on.clicked = [events](const AdInfo& ad) {
    Trace("clicked", ad);
    events().Click(ad.adUnitId);
  };
  on.revenuePaid = [events](const AdInfo& ad) {
    Trace("paid", ad);
    events().RevenuePaid(
        ad.adUnitId, {ad.networkName, ad.adUnitId, ad.placement, ad.networkPlacement, ad.revenue});
  };
  return on;
}

}  // namespace

void ApplovinAdapter::Init() {
  // Keeps a second call from starting the SDK again.
  if (std::exchange(_isInitialized, true)) return;
  Sdk().SetSdkKey(BuildSetting::AD_SDK_KEY());
  Sdk().Start([this] { OnSdkStarted(); });
  Sdk().verboseLogging = BuildSetting::IS_DEV();
}

void ApplovinAdapter::OnSdkStarted() {
  Sdk().hasUserConsent = true;
  Sdk().isAgeRestrictedUser = false;
  Sdk().doNotSell = false;
  // For each format the listeners go in before the first load, so that its result finds them in
  // place.
  ListenToInterstitials();
  LoadInterstitial();
  ListenToRewardedVideos();
  LoadRewardedAd();
  ListenToBanners();

  auto& preferences = platform::Preferences::Instance();
  // Opens the debugger on the first start of a development build; the stored flag keeps it from
  // coming up on later starts.
  if (BuildSetting::IS_DEV() && preferences.GetInt(kDebuggerOpenedKey) == 0) {
    preferences.SetInt(kDebuggerOpenedKey, 1);
    Sdk().ShowMediationDebugger();
  }
}

void ApplovinAdapter::OnApplicationPause(bool pauseStatus) {
  // Pauses matter to analytics just while a rewarded request is open, whether it is still waiting
  // or on the screen.
  if (_rewardedPending) AnalyticsSender::OnApplicationPause(pauseStatus, _rewardedPlacement);
}

// Interstitials.

void ApplovinAdapter::ListenToInterstitials() {
  AdCallbacks& on = Listen(AdFormat::interstitial, AnalyticsSender::AdsInterstitialEvent);
  on.loaded = [this](const AdInfo& ad) {
    Trace("loaded", ad);
    OnInterstitialLoaded();
  };
  on.loadFailed = [this](const AdInfo& ad, const AdError& error) {
    Trace("failed to load", ad, error);
    OnInterstitialLoadFailed(error);
  };
  on.displayFailed = [this](const AdInfo& ad, const AdError& error) {
    Trace("failed to display", ad, error);
    // Reported before the answer, because the callback may make a new request and overwrite the
    // placement.
    AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, FromSdk(error));
    AnswerInterstitial(false);
    LoadInterstitial();
  };
  on.hidden = [this](const AdInfo& ad) {
    Trace("hidden", ad);
    AnswerInterstitial(true);
    LoadInterstitial();
    // AdManager::CheckInterstitial measures its interval from here, so the cool-down runs from the
    // close of the ad and not from its start.
    Core::User::SetLastAdTime(DeviceClock::Now());
  };
}

void ApplovinAdapter::LoadInterstitial() {
  const std::string& id = BuildSetting::INTERSTITIAL_AD_ID();
  if (!id.empty()) Sdk().Load(AdFormat::interstitial, id);
}

void ApplovinAdapter::OnInterstitialLoaded() {
  _retryAttempt = 0;
  // Only a request that is still waiting has a time-out; one on the screen needs no second ad.
  if (!_interstitialTimeOut.IsRunning()) return;
  SendFunnelStep(ADFN_ISC_7_CALLBACK);
  SendFunnelStep(ADFN_ISC_8_ID);
  // This second pass does not wait again: if the ad is not ready after all, the request is
  // answered with false. Serving also cancels the time-out, which could otherwise answer a request
  // whose ad is already on the screen.
  ServeInterstitial(false, 0);
}

// A pending request fails at once rather than sit out its time-out, while loading goes on in the
// background for later ones.
void ApplovinAdapter::OnInterstitialLoadFailed(const AdError& error) {
  AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, FromSdk(error));
  AnswerInterstitial(false);
  // The wait doubles with each failure in a row: 2 seconds after the first, 4 after the second,
  // and 64 from the sixth on. A successful load resets the count.
  _retryAttempt = std::min(_retryAttempt + 1, kMostRetryDoublings);
  App::Delay(static_cast<float>(1 << _retryAttempt), [this] { LoadInterstitial(); });
}

bool ApplovinAdapter::IsInterstitialReady() const {
  return Sdk().IsReady(AdFormat::interstitial, BuildSetting::INTERSTITIAL_AD_ID());
}

void ApplovinAdapter::ShowInterstitial(Callback<bool> callback, const std::string& placement,
                                       bool waitUntilLoaded, float timeOut) {
  SendFunnelStep(ADFN_ISC_7_CALLBACK);
  if (_interstitialShow || _rewardedPending) return callback(false);
  SendFunnelStep(ADFN_ISC_8_ID);
  if (BuildSetting::INTERSTITIAL_AD_ID().empty()) return callback(false);

  // The request is stored before it is served, because serving may answer it within the same call.
  _interstitialShow = true;
  _interstitialPlacement = placement;
  _interstitialCallback = std::move(callback);
  ServeInterstitial(waitUntilLoaded, timeOut);
}

// Runs once for a new request, and again from OnInterstitialLoaded if that request had to wait.
void ApplovinAdapter::ServeInterstitial(bool waitUntilLoaded, float timeOut) {
  App::CancelCoroutine(_interstitialTimeOut);
  SendFunnelStep(ADFN_ISC_9_READY);
  if (IsInterstitialReady()) {
    SendFunnelStep(ADFN_ISC_10_CALL);
    Sdk().Show(AdFormat::interstitial, BuildSetting::INTERSTITIAL_AD_ID(), _interstitialPlacement);
  } else if (waitUntilLoaded) {
    // The time-out is set before the load, since OnInterstitialLoaded takes a running time-out as
    // the sign that a request is waiting.
    _interstitialTimeOut = App::Delay(timeOut, [this] { CancelInterstitial(); });
    LoadInterstitial();
  } else {
    AnswerInterstitial(false);
  }
}

// Clears the request's state and touches nothing in the SDK, so an ad already on the screen stays
// there. AnswerInterstitial relies on it for the same clearing.
void ApplovinAdapter::HideInterstitial() {
  App::CancelCoroutine(std::exchange(_interstitialTimeOut, {}));
  _interstitialShow = false;
  _interstitialCallback = nullptr;
}

// The request is over before its callback runs, which may well make the next one.
void ApplovinAdapter::AnswerInterstitial(bool shown) {
  // Copied first, because HideInterstitial empties the member.
  const Callback<bool> callback = _interstitialCallback;
  HideInterstitial();
  callback(shown);
}

// Rewarded videos.

void ApplovinAdapter::ListenToRewardedVideos() {
  AdCallbacks& on = Listen(AdFormat::rewarded, AnalyticsSender::AdsRewardedVideoEvent);
  on.loaded = [this](const AdInfo& ad) {
    Trace("loaded", ad);
    // Zero lets the next load, usually the one after this video closes, start without a delay.
    _dealyedLoadTimeRewardedVideo = 0;
  };
  on.loadFailed = [this](const AdInfo& ad, const AdError& error) {
    Trace("failed to load", ad, error);
    AnalyticsSender::AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, FromSdk(error));
    LoadRewardedAd();
  };
  on.displayFailed = [this](const AdInfo& ad, const AdError& error) {
    Trace("failed to display", ad, error);
    AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, FromSdk(error));
    AnswerRewarded(AdCode::LOAD_FAIL);
    LoadRewardedAd();
  };
  on.rewardReceived = [this](const AdInfo& ad, const platform::AdReward&) {
    Trace("rewarded", ad);
    // Just noted here; the answer waits until the video is hidden.
    _isRewarded = true;
  };
  on.hidden = [this](const AdInfo& ad) {
    Trace("hidden", ad);
    OnRewardedHidden();
  };
}

// The first call finds a delay of 0, loads at once and sets the delay to 5. If that load fails,
// the next call finds 5 and waits so long before trying again. The delay stays at 5 through
// further failures, until a load succeeds.
void ApplovinAdapter::LoadRewardedAd() {
  if (BuildSetting::REWARDED_AD_ID().empty()) return;
  const auto load = [] { Sdk().Load(AdFormat::rewarded, BuildSetting::REWARDED_AD_ID()); };
  if (_dealyedLoadTimeRewardedVideo != 0) {
    App::Delay(_dealyedLoadTimeRewardedVideo, load);
  } else {
    _dealyedLoadTimeRewardedVideo = kRewardedRetrySec;
    load();
  }
}

void ApplovinAdapter::OnRewardedHidden() {
  // The flag is read when the delay ends, so a reward that arrives within it still counts. The
  // request stays pending until then, and a new one made in that half second is answered with
  // FAIL.
  App::Delay(kRewardGraceSec, [this] {
    if (_isRewarded) AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
    AnswerRewarded(_isRewarded ? AdCode::REWARED : AdCode::SUCCESS);
  });
  // Rewarded videos push back the next paced interstitial as well.
  Core::User::SetLastAdTime(DeviceClock::Now());
  LoadRewardedAd();
}

bool ApplovinAdapter::IsRewardedVideoReady() const {
  const std::string& id = BuildSetting::REWARDED_AD_ID();
  return !id.empty() && Sdk().IsReady(AdFormat::rewarded, id);
}

void ApplovinAdapter::ShowRewardedVideo(Callback<AdCode> callback, const std::string& placement,
                                        bool waitUntilLoaded, float timeOut) {
  if (_rewardedPending || BuildSetting::REWARDED_AD_ID().empty()) return callback(AdCode::FAIL);
  _rewardedPending = true;
  // A reward event that came after the previous answer would have left this set, and must not
  // count for the new request.
  _isRewarded = false;
  _rewardedPlacement = placement;
  _rewardedVideoCallback = std::move(callback);

  if (IsRewardedVideoReady()) {
    DisplayRewardedVideo();
  } else if (waitUntilLoaded) {
    App::Coroutine(DisplayWhenLoaded(timeOut));
  } else {
    AnswerRewarded(AdCode::LOAD_FAIL);
  }
}

void ApplovinAdapter::DisplayRewardedVideo() {
  // Reported when the display is asked for, so a display that then fails is reported both as shown
  // and as failed.
  AnalyticsSender::AdsRewardedVideoEvent().Show(_rewardedPlacement);
  Sdk().Show(AdFormat::rewarded, BuildSetting::REWARDED_AD_ID(), _rewardedPlacement);
}

// Checks once a frame and takes each frame's time off the budget. An ad that is ready is displayed
// even if the budget has just run out, because readiness is tested first.
Routine ApplovinAdapter::DisplayWhenLoaded(float timeOut) {
  while (!IsRewardedVideoReady()) {
    timeOut -= GameTime::Delta();
    if (timeOut < 0) {
      AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, ErrorInfo());
      AnswerRewarded(AdCode::TIME_OUT);
      co_return;
    }
    co_await NextFrame();
  }
  DisplayRewardedVideo();
}

// The state is cleared before the callback runs, so the callback can ask for another video without
// being refused as a second pending request.
void ApplovinAdapter::AnswerRewarded(AdCode code) {
  _rewardedPending = false;
  _isRewarded = false;
  _rewardedVideoCallback.Take()(code);
}

// Banners.

void ApplovinAdapter::ListenToBanners() {
  AdCallbacks& on = Listen(AdFormat::banner, AnalyticsSender::AdsBannerEvent);
  on.loaded = [this](const AdInfo& ad) {
    Trace("loaded", ad);
    _bannerLoaded = true;
    // A banner that loads before anyone wants it is kept, and ShowBanner displays it later.
    if (!_bannerShow) return;
    AnalyticsSender::AdsBannerEvent().Show(ad.adUnitId);
    DisplayBanner();
  };
  on.loadFailed = [this](const AdInfo& ad, const AdError& error) {
    Trace("failed to load", ad, error);
    // The wish to show is kept, but no retry starts here; the next ShowBanner finds no banner
    // created and makes one.
    _bannerCreated = _bannerLoaded = false;
  };
}

void ApplovinAdapter::LoadBanner(BannerPosiiton position) {
  if (BuildSetting::BANNER_AD_ID().empty()) return;
  _bannerPosition = position;
  // While a banner is wanted, the new position is just stored and applies the next time one is
  // created.
  if (!_bannerShow) CreateBanner();
}

void ApplovinAdapter::CreateBanner() {
  using enum platform::BannerPlace;
  if (BuildSetting::BANNER_AD_ID().empty()) return;
  _bannerCreated = true;
  Sdk().CreateBanner(BuildSetting::BANNER_AD_ID(),
                     _bannerPosition == BannerPosiiton::TOP ? top_center : bottom_center);
}

// If a banner is created but still loading, nothing more is done here: the loaded listener sees
// the flag and displays it.
void ApplovinAdapter::ShowBanner() {
  _bannerShow = true;
  if (_bannerLoaded) {
    DisplayBanner();
  } else if (!_bannerCreated) {
    CreateBanner();
  }
}

void ApplovinAdapter::DisplayBanner() {
  Sdk().SetBannerBackground(BuildSetting::BANNER_AD_ID(), "#000000");
  Sdk().ShowBanner(BuildSetting::BANNER_AD_ID());
}

void ApplovinAdapter::HideBanner() {
  // The banner is destroyed below, so all three flags go back and the next ShowBanner has to
  // create and load a new one.
  _bannerShow = _bannerCreated = _bannerLoaded = false;
  Sdk().HideBanner(BuildSetting::BANNER_AD_ID());
  Sdk().DestroyBanner(BuildSetting::BANNER_AD_ID());
}

}  // namespace Quillbark::Ads::Adapter
