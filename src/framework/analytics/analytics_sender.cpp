/*
 * Gives callers one shared set of event delegators and keeps the user properties that are added to
 * events. Each accessor goes through the Delegators singleton, so whichever is called first
 * triggers the setup in OnCreated. User properties live apart from it, in one singleton list for
 * each value type, and are copied into an event's parameters on request. Preferences carry two
 * facts across runs: which first-open token was already sent and which version ran first.
 */
#include "framework/analytics/analytics_sender.h"

#include <algorithm>

#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/debug_logger.h"
#include "framework/core/build_setting.h"
#include "platform/journal.h"
#include "platform/preferences.h"
#include "platform/services/attribution.h"
#include "platform/services/game_analytics.h"

namespace Quillbark::Core::AnalyticsV2 {
namespace {

using namespace Delegator;
using platform::GameAnalytics;
using platform::Preferences;

/// Holds the version that this install first ran.
constexpr const char* kFirstVersionKey = "C_V";

// The flag is stored under the event name itself, with no prefix, so the name must not coincide
// with another preference key. A stored value other than 1 counts as not sent.
bool IsSendedEvent(const std::string& eventName) {
  return Preferences::Instance().GetInt(eventName) == 1;
}

void SetSendedEvent(const std::string& eventName) { Preferences::Instance().SetInt(eventName, 1); }

void SendFirstOpenEvent() {
  const auto token =
      AdjustEventSettings::Instance().TryGetFirstOpenEventToken(EFirstOpenStyle::App);
  if (!token || IsSendedEvent(*token)) return;
  // Marked before tracking, so a run that stops between the two steps loses the event instead of
  // sending it again next time.
  SetSendedEvent(*token);
  DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: " + *token);
  platform::Attribution::Instance().TrackEvent(*token);
}

void TagInstall() {
  const std::string& version = BuildSetting::VERSION();
  // With nothing stored the fallback is the current version, so a first run compares equal and is
  // tagged NEW. If 1.0 was stored, running 1.0 again is still NEW, while 1.1 is OLD. The key is
  // written only when new, so an update leaves 1.0 in place and the install stays OLD on later
  // versions.
  const bool isNew = Preferences::Instance().GetString(kFirstVersionKey, version) == version;
  GameAnalytics::Instance().SetCustomDimension01(isNew ? "NEW" : "OLD");
  if (isNew) Preferences::Instance().SetString(kFirstVersionKey, version);
}

struct Delegators : Singleton<Delegators> {
  void OnCreated() {
    // Touched first so that the settings exist before the Init of any delegator runs.
    AnalyticsV2Settings::Instance();
    // A new delegator needs both a member below and an entry here, or this setup will not call its
    // Init.
    const std::initializer_list<IEventDelegator*> all{&stage,  &interstitial, &rewarded,
                                                      &banner, &resource,     &funnel,
                                                      &custom, &design,       &mobileNotification};
    for (IEventDelegator* delegator : all) delegator->Init();
    GameAnalytics::Instance().Initialize(BuildSetting::VERSION());
    GameAnalytics::Instance().SubscribeToAdImpressions();
    SendFirstOpenEvent();
    TagInstall();
  }

  StageEventDelegator stage;
  InterstitialEventDelegator interstitial;
  RewardedEventDelegator rewarded;
  BannerEventDelegator banner;
  ResourceEventDelegator resource;
  FunnelEventDelegator funnel;
  CustomEventDelegator custom;
  DesignEventDelegator design;
  MobileNotificationEventDelegate mobileNotification;
};

template <class T>
struct UserProperties : Singleton<UserProperties<T>> {
  void Add(const std::string& key, const T& value) {
    // A known key is overwritten in place, so names stay unique within one list and a property
    // keeps its position among the parameters.
    const auto found = std::ranges::find(list, key, &CustomEventParam<T>::Name);
    if (found == list.end()) {
      list.push_back({key, value});
    } else {
      found->Value = value;
    }
  }

  void Remove(const std::string& key) {
    std::erase_if(list, [&](const CustomEventParam<T>& property) { return property.Name == key; });
  }

  void AppendTo(platform::Parameters& parameters) const {
    for (const auto& [name, value] : list) parameters.push_back({name, value});
  }

  std::vector<CustomEventParam<T>> list;
};

}  // namespace

void AnalyticsSender::Init() { Delegators::Instance(); }
// Uses Find because Instance would itself create the delegators, and asking the question would
// then change the answer.
bool AnalyticsSender::IsInited() { return Delegators::Find() != nullptr; }

StageEventDelegator& AnalyticsSender::StageEvent() { return Delegators::Instance().stage; }
AdsEventDelegator& AnalyticsSender::AdsInterstitialEvent() {
  return Delegators::Instance().interstitial;
}
AdsEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() {
  return Delegators::Instance().rewarded;
}
AdsEventDelegator& AnalyticsSender::AdsBannerEvent() { return Delegators::Instance().banner; }
ResourceEventDelegator& AnalyticsSender::ResourceEvent() { return Delegators::Instance().resource; }
FunnelEventDelegator& AnalyticsSender::FunnelEvent() { return Delegators::Instance().funnel; }
CustomEventDelegator& AnalyticsSender::CustomEvent() { return Delegators::Instance().custom; }
DesignEventDelegator& AnalyticsSender::DesignEvent() { return Delegators::Instance().design; }
MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent() {
  return Delegators::Instance().mobileNotification;
}

void AnalyticsSender::OnApplicationPause(bool pauseStatus, const std::string& placement) {
  if (pauseStatus) {
    GameAnalytics::Instance().PauseTimer(placement);
  } else {
    GameAnalytics::Instance().ResumeTimer(placement);
  }
}

void AnalyticsSender::AddUserProperty(const std::string& key, const std::string& value) {
  UserProperties<std::string>::Instance().Add(key, value);
}

// The overload picks the list. One key added as int64_t and later as double sits in two lists and
// is appended twice. A plain int converts equally well to both types, so the call is ambiguous
// until the caller casts it.
void AnalyticsSender::AddUserProperty(const std::string& key, int64_t value) {
  UserProperties<int64_t>::Instance().Add(key, value);
}

void AnalyticsSender::AddUserProperty(const std::string& key, double value) {
  UserProperties<double>::Instance().Add(key, value);
}

void AnalyticsSender::RemoveUserProperty(const std::string& key, const std::string&) {
  UserProperties<std::string>::Instance().Remove(key);
}

// The number is ignored and only its type matters: removing with another type than the one used
// for adding leaves the property in place.
void AnalyticsSender::RemoveUserProperty(const std::string& key, int64_t) {
  UserProperties<int64_t>::Instance().Remove(key);
}

void AnalyticsSender::RemoveUserProperty(const std::string& key, double) {
  UserProperties<double>::Instance().Remove(key);
}

// Appends text, then whole numbers, then doubles, after whatever the event already holds. Names
// are not compared with those already there.
void AnalyticsSender::TryAppendUserPropertiesToFBParam(platform::Parameters& parameters) {
  UserProperties<std::string>::Instance().AppendTo(parameters);
  UserProperties<int64_t>::Instance().AppendTo(parameters);
  UserProperties<double>::Instance().AppendTo(parameters);
}

void SendFunnelStep(EInterstitialAdsFunnel step) {
  AnalyticsSender::CustomEvent().Send(NameOf(step));
}

}  // namespace Quillbark::Core::AnalyticsV2
