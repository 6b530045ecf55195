#pragma once

#include "framework/analytics/event_delegators.h"

namespace platform {
struct Parameter;
}

namespace Quillbark::Core::AnalyticsV2 {

/// The one way to report analytics: ask for the delegator of the event's kind and tell it. The
/// first use sets everything up.
class AnalyticsSender {
 public:
  static constexpr const char* ADS_SDK_NAME = "house";

  static void Init();
  static bool IsInited();

  static Delegator::StageEventDelegator& StageEvent();
  static Delegator::AdsEventDelegator& AdsInterstitialEvent();
  static Delegator::AdsEventDelegator& AdsRewardedVideoEvent();
  static Delegator::AdsEventDelegator& AdsBannerEvent();
  static Delegator::ResourceEventDelegator& ResourceEvent();
  static Delegator::FunnelEventDelegator& FunnelEvent();
  static Delegator::CustomEventDelegator& CustomEvent();
  static Delegator::DesignEventDelegator& DesignEvent();
  static Delegator::MobileNotificationEventDelegate& MobileNotificationEvent();

  /// Holds or resumes the timer of the ad at this placement.
  static void OnApplicationPause(bool pauseStatus, const std::string& placement);

  // User properties end every app-analytics event. Each type of value has its own set, which is
  // all that the value says when removing.
  static void AddUserProperty(const std::string& key, const std::string& value);
  static void AddUserProperty(const std::string& key, int64_t value);
  static void AddUserProperty(const std::string& key, double value);
  static void RemoveUserProperty(const std::string& key, const std::string& value);
  static void RemoveUserProperty(const std::string& key, int64_t value);
  static void RemoveUserProperty(const std::string& key, double value);
  static void TryAppendUserPropertiesToFBParam(std::vector<platform::Parameter>& parameters);
};

/// Reports a step of showing an interstitial, as a custom event of its name.
void SendFunnelStep(EInterstitialAdsFunnel step);

}  // namespace Quillbark::Core::AnalyticsV2
