/*
 * Forwards static ad calls to the adapter of the one scene instance and decides when a paced
 * interstitial may run. Calls that put an ad up go through FindEnabledAdapter, so they stop when
 * ads are switched off. A paced request passes CheckInterstitial, then ShowInterstitial, and its
 * answer comes back through FinishPacedInterstitial to the caller.
 */
#include "framework/ads/ad_manager.h"

#include <algorithm>

#include "engine/base/clocks.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "framework/ads/applovin_adapter.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/core/user.h"
#include "framework/statics/remote_config.h"

namespace Quillbark::Ads {
namespace {

using namespace Core::AnalyticsV2;
using enum EInterstitialAdsFunnel;
using Util::CollectionExtensions::IntValue;

constexpr int kShortestIntervalSec = 5;

// Kept apart from the manager's instance, so the switches can be set before Init.
struct Switches : Singleton<Switches> {
  bool enable = true;
  bool enablePauseAd = false;
};

/// The stretch of time in which interstitials are being counted.
struct ShowWindow : Singleton<ShowWindow> {
  DateTime _prvTime;
  int _adCounter = 0;
};

std::string ConfigText(const std::string& key) {
  const auto* row = Statics::DataBase::Get<Statics::RemoteConfig>(key);
  return row ? row->value : "";
}

// Returns false after logging, so a check can explain itself and refuse in one return statement.
bool Refuse(const std::string& reason) {
  Log::Info("<color=#ff5555>[AdManager.CheckInterstitial]</color> {}", reason);
  return false;
}

// With "60;3", an ask more than 60 seconds after the window began opens a new window and passes.
// The next three asks in that window pass on counts 0, 1 and 2, and the one after is refused on
// count 3.
bool CheckShowCount() {
  std::vector<std::string> parts = Split(ConfigText("IS_N_SECSHOW"), ';');
  // Makes sure that both parts exist, so a text without a semicolon does not lead to a read past
  // the end.
  parts.resize(2);
  const int windowSec = IntValue(parts[0]);
  const int limit = IntValue(parts[1]);

  ShowWindow& window = ShowWindow::Instance();
  if (DeviceClock::Now().SecondsSince(window._prvTime) > windowSec) {
    window._prvTime = DeviceClock::Now();
    window._adCounter = 0;
    return true;
  }
  // Refused asks are counted too, so the sum saturates rather than overflow in a long window.
  const int shown = std::exchange(window._adCounter, SaturatingAdd(window._adCounter, 1));
  return shown < limit ||
         Refuse(fmt::format("{} 초당 {} 번 노출 보다 많이 불렸습니다.", windowSec, limit));
}

// The first two arguments are bound when the request is made, and the adapter's answer supplies
// the last.
void FinishPacedInterstitial(const std::string& placement, const Action& callback, bool isShow) {
  if (isShow) {
    SendFunnelStep(ADFN_ISC_E);
    AnalyticsSender::AdsInterstitialEvent().Show(placement);
  } else {
    AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, ErrorInfo());
  }
  callback();
}

}  // namespace

void AdManager::Init(std::unique_ptr<IAdapter> adapter) {
  // A later call changes nothing, and an adapter passed to it is destroyed unused.
  if (Instance()) return;
  if (!adapter) adapter = std::make_unique<Adapter::ApplovinAdapter>();
  Scenes::PersistentRoot()
      .AddChild("AdManager")
      .Add<AdManager>(std::move(adapter))
      ._adapter->Init();
}

void AdManager::Awake() {
  // A duplicate removes its own node and leaves the first instance in charge.
  if (Instance() != this) GetNode().Destroy();
}

IAdapter* AdManager::FindAdapter() { return Instance() ? Instance()->_adapter.get() : nullptr; }
IAdapter* AdManager::FindEnabledAdapter() { return Enable() ? FindAdapter() : nullptr; }

bool AdManager::Enable() { return Switches::Instance().enable; }
void AdManager::SetEnable(bool enable) { Switches::Instance().enable = enable; }
bool AdManager::EnablePauseAd() { return Switches::Instance().enablePauseAd; }
void AdManager::SetEnablePauseAd(bool enable) { Switches::Instance().enablePauseAd = enable; }

bool AdManager::IsRewardedAdReady() {
  const IAdapter* adapter = FindEnabledAdapter();
  return adapter && adapter->IsRewardedVideoReady();
}

void AdManager::ShowRewardedVideo(Callback<Code> callback, const std::string& placement,
                                  bool waitUntilLoaded, float timeOut) {
  IAdapter* adapter = FindEnabledAdapter();
  if (!adapter) return callback(Code::FAIL);
  adapter->ShowRewardedVideo(std::move(callback), placement, waitUntilLoaded, timeOut);
}

void AdManager::LoadInterstitial() {
  if (IAdapter* adapter = FindAdapter()) adapter->LoadInterstitial();
}

bool AdManager::IsInterstitialReady() {
  const IAdapter* adapter = FindAdapter();
  return adapter && adapter->IsInterstitialReady();
}

void AdManager::ShowInterstitial(Callback<bool> callback, const std::string& placement,
                                 bool waitUntilLoaded, float timeOut) {
  IAdapter* adapter = FindEnabledAdapter();
  if (!adapter) return callback(false);
  adapter->ShowInterstitial(std::move(callback), placement, waitUntilLoaded, timeOut);
}

void AdManager::CancelInterstitial() {
  // Works while ads are off too, so a request made before the switch can still be ended.
  if (IAdapter* adapter = FindAdapter()) adapter->CancelInterstitial();
}

void AdManager::HideInterstitial() {
  if (IAdapter* adapter = FindAdapter()) adapter->HideInterstitial();
}

void AdManager::ShowInterstitialByCondition(Action callback, std::string placement) {
  SendFunnelStep(ADFN_ISC_S);
  if (!Enable()) return callback();
  SendFunnelStep(ADFN_ISC_1_CHECK);
  if (placement.empty()) placement = NameOf(Core::AnalyticsString::FB_Placement::levelend);

  if (!CheckInterstitial(Core::User::Stage())) {
    // The refusal is used to get an ad ready for a later ask.
    if (!IsInterstitialReady()) LoadInterstitial();
    return callback();
  }
  AnalyticsSender::AdsInterstitialEvent().Start(placement);
  SendFunnelStep(ADFN_ISC_6_TRY);
  // Without an adapter this answers false at once, so the request is still reported as failed and
  // the caller still goes on.
  ShowInterstitial(std::bind_front(FinishPacedInterstitial, placement, callback), placement);
}

// Each funnel step is sent before its test, so the last step received tells which test refused.
// The order of the tests is therefore part of what analytics sees.
bool AdManager::CheckInterstitial(int stage) {
  SendFunnelStep(ADFN_ISC_2_ON);
  if (IntValue(ConfigText("IS_ON")) == 0) return Refuse("꺼져있는 상태 입니다.");

  SendFunnelStep(ADFN_ISC_3_LV);
  if (stage < IntValue(ConfigText("IS_START_LV"))) {
    return Refuse(
        fmt::format("노출 시작 스테이지에 도달하지 못했습니다. stage: {}", Core::User::Stage()));
  }

  SendFunnelStep(ADFN_ISC_4_INTER);
  const int interval = IntValue(ConfigText("IS_INTERVAL"));
  const double sinceLastAd = DeviceClock::Now().SecondsSince(Core::User::LastAdTime());
  // The config can lengthen the wait but not cut it below the floor: an interval of 0 still means
  // 5 seconds, and 30 means 30.
  if (sinceLastAd < std::max(kShortestIntervalSec, interval)) {
    return Refuse(
        fmt::format("노출 쿨타임 중 입니다. timeSec: {},  interval: {}", sinceLastAd, interval));
  }

  SendFunnelStep(ADFN_ISC_5_N_N);
  // Must stay last, because asking uses up a count: a request refused by an earlier test leaves
  // the window untouched.
  return CheckShowCount();
}

void AdManager::LoadBanner(BannerPosiiton position) {
  if (IAdapter* adapter = FindEnabledAdapter()) adapter->LoadBanner(position);
}

void AdManager::ShowBanner() {
  if (IAdapter* adapter = FindEnabledAdapter()) adapter->ShowBanner();
}

void AdManager::HideBanner() {
  if (IAdapter* adapter = FindAdapter()) adapter->HideBanner();
}

}  // namespace Quillbark::Ads
