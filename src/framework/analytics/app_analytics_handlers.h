#pragma once

#include "engine/base/clocks.h"
#include "framework/analytics/event_handlers.h"

// These turn events into the app-analytics service's: a name with ordered parameters.
namespace Quillbark::Core::AnalyticsV2::Handlers {

NAMED_ENUM(EFirebaseEvent, ad_interstitial, ad_rewarded, ad_banner, ad_impression_invalid,
           level_start, level_end, tutorial_complete, earn_virtual_currency,
           spend_virtual_currency);
NAMED_ENUM(EFirebaseAction, load, fail_load, loaded, prompt, start, fail_start, show, fail_show,
           complete, fail_complete, click, revenue_paid);

/// Builds the ad events.
namespace FirebaseHelper {
void SendEvent(EFirebaseEvent eventName, EFirebaseAction action, Text placement, bool isFirst);
void SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, Text placement,
                   const ErrorInfo& errorInfo);
void RevenuePaid(const RevenuePaidInfo& info);
}  // namespace FirebaseHelper

/// Reports every step of one ad format, saying whether this install has yet to see such an ad.
class AdsEventHandler_Firebase : public IAdsEventHandler {
 public:
  void Load(Text placement) override;
  void FailedToLoad(Text placement, const ErrorInfo& error) override;
  void Loaded(Text placement) override;
  void Prompt(Text placement) override;
  void Start(Text placement) override;
  void FailedToStart(Text placement, const ErrorInfo& error) override;
  void Show(Text placement) override;
  void FailedToShow(Text placement, const ErrorInfo& error) override;
  void Complete(Text placement) override;
  void FailedToComplete(Text placement, const ErrorInfo& error) override;
  void Click(Text adUnitId) override;
  void RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) override;
  /// Revenue from an ad unit that is not this app's.
  void SendInvalidUnitIdEvent(const RevenuePaidInfo& info);

 protected:
  struct Format {
    const char* className;
    EFirebaseEvent event;
    const char* isFirstKey;
    const char* adType;
  };

  explicit AdsEventHandler_Firebase(const Format& format) : format_(format) {}

 private:
  bool IsFirst() const;
  void Send(const char* operation, EFirebaseAction action, Text placement);
  void SendFailure(const char* operation, EFirebaseAction action, Text placement,
                   const ErrorInfo& error);

  Format format_;
};

struct InterstitialEventHandler_Firebase : AdsEventHandler_Firebase {
  InterstitialEventHandler_Firebase()
      : AdsEventHandler_Firebase({"InterstitialEventHandler_Firebase",
                                  EFirebaseEvent::ad_interstitial, "av2_ieh_if", "interstitial"}) {}
};

struct RewardedEventHandler_Firebase : AdsEventHandler_Firebase {
  RewardedEventHandler_Firebase()
      : AdsEventHandler_Firebase({"RewardedEventHandler_Firebase", EFirebaseEvent::ad_rewarded,
                                  "av2_reh_if", "reward_video"}) {}
};

struct BannerEventHandler_Firebase : AdsEventHandler_Firebase {
  BannerEventHandler_Firebase()
      : AdsEventHandler_Firebase(
            {"BannerEventHandler_Firebase", EFirebaseEvent::ad_banner, "av2_beh_if", "banner"}) {}
};

/// Reports stages as levels. The end of the stage that started last also says how long it took.
class StageEventHandler_Firebase : public IStageEventHandler {
 public:
  void StartStage(const StageKey& key) override;
  void CompleteStage(const StageKey& key, int) override { SendEndEvent(key, true); }
  void FailStage(const StageKey& key) override { SendEndEvent(key, false); }

 private:
  struct Names {
    std::string world;
    std::string stage;
    std::string state;

    bool operator==(const Names&) const = default;
  };

  static Names NamesOf(const StageKey& key);
  void SendEndEvent(const StageKey& key, bool isComplete);

  DateTime _startTime = DeviceClock::Now();
  Names _lastStarted;
};

/// Reports currency earned and spent.
class ResourceEventHandler_Firebase : public IResourceEventHandler {
 public:
  void Source(Text currency, int amount, Text placement, Text itemId) override;
  void Sink(Text currency, int amount, Text placement, Text itemId) override;
};

/// Leaves out text parameters that are empty.
class CustomEventHandler_Firebase : public ICustomEventHandler {
 public:
  void SendCustomEvent(Text eventName, const StringParams& stringParams,
                       const LongParams& longParams, const DoubleParams& doubleParams) override;
};

/// Reports what became of a notification.
class MobileNotificationEventHandler_Firebase : public IMobileNotificationEventHandler {
 public:
  void Send(Text action, Text placement) override;
};

}  // namespace Quillbark::Core::AnalyticsV2::Handlers
