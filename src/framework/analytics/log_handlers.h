/*
 * Declares handlers that log analytics events, with the ad formats sharing one base class. Ad
 * events end in the private Write: plain steps get there through LogStep and errors through
 * LogFailure, while Click and RevenuePaid build their own text and Show may also count. The
 * derived ad types differ just in what their constructors pass up: a label for the log and, where
 * impressions are counted, the style to count them under.
 */
#pragma once

#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/event_handlers.h"

// These write each event to the log. None is attached: to watch a kind while debugging, add its
// handler in the delegator's `TryAddDummyHandler`.
namespace Quillbark::Core::AnalyticsV2::Handlers {

/// Logs every step of one ad format.
class AdsEventHandler_Dummy : public IAdsEventHandler {
 public:
  // Each step passes its own `__func__`, so the method's name becomes the operation in the log;
  // renaming one changes its log label.
  void Load(Text placement) override { LogStep(__func__, placement); }
  void Loaded(Text placement) override { LogStep(__func__, placement); }
  void Prompt(Text placement) override { LogStep(__func__, placement); }
  void Start(Text placement) override { LogStep(__func__, placement); }
  void Complete(Text placement) override { LogStep(__func__, placement); }
  /// Counts the impression as the attribution handler does, so attach only one of the two.
  void Show(Text placement) override;
  void Click(Text adUnitId) override;
  void RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) override;
  void FailedToLoad(Text at, const ErrorInfo& error) override { LogFailure(__func__, at, error); }
  void FailedToStart(Text at, const ErrorInfo& error) override { LogFailure(__func__, at, error); }
  void FailedToShow(Text at, const ErrorInfo& error) override { LogFailure(__func__, at, error); }
  void FailedToComplete(Text at, const ErrorInfo& error) override {
    LogFailure(__func__, at, error);
  }

 protected:
  // Protected, so a handler is made through a derived format. `kind` is kept as a bare pointer and
  // must outlive the handler; the string literals passed below do.
  AdsEventHandler_Dummy(const char* kind, std::optional<ESpecificValueStyle> countedAs)
      : kind_(kind), countedAs_(countedAs) {}

 private:
  void Write(const char* operation, Text text) const;
  void LogStep(const char* operation, Text placement) const;
  void LogFailure(const char* operation, Text placement, const ErrorInfo& error) const;
  void LogToken(ESpecificValueStyle style, int count) const;

  const char* kind_;
  // Empty for a format whose impressions are not counted; Show tests this before it reads the
  // value.
  std::optional<ESpecificValueStyle> countedAs_;
};

// Show counts under AdImpression_Interstitial here, besides reporting the total.
struct InterstitialEventHandler_Dummy : AdsEventHandler_Dummy {
  InterstitialEventHandler_Dummy()
      : AdsEventHandler_Dummy("Interstitial", ESpecificValueStyle::AdImpression_Interstitial) {}
};

struct RewardedEventHandler_Dummy : AdsEventHandler_Dummy {
  RewardedEventHandler_Dummy()
      : AdsEventHandler_Dummy("RewardedVideo", ESpecificValueStyle::AdImpression_RewardedVideo) {}
};

// No style is given, so Show falls back to LogStep and leaves the counts alone.
struct BannerEventHanlder_Dummy : AdsEventHandler_Dummy {
  BannerEventHanlder_Dummy() : AdsEventHandler_Dummy("Banner", std::nullopt) {}
};

// CompleteStage differs from the other two by the score added after the stage names.
struct StageEventHandler_Dummy : IStageEventHandler {
  void StartStage(const StageKey& key) override;
  void CompleteStage(const StageKey& key, int score) override;
  void FailStage(const StageKey& key) override;
};

struct ResourceEventHandler_Dummy : IResourceEventHandler {
  void Source(Text currency, int amount, Text placement, Text itemId) override;
  void Sink(Text currency, int amount, Text placement, Text itemId) override;
};

struct FunnelEventHandler_Dummy : IFunnelEventHandler {
  void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, Text eventLog) override;
};

struct CustomEventHandler_Dummy : ICustomEventHandler {
  void SendCustomEvent(Text eventName, const StringParams&, const LongParams&,
                       const DoubleParams&) override;
};

struct DesignEventHandler_Dummy : IDesignEventHandler {
  void SendEvent(const std::vector<std::string>& names, std::optional<float> value) override;
};

struct MobileNotificationEventHandler_Dummy : IMobileNotificationEventHandler {
  void Send(Text action, Text placement) override;
};

}  // namespace Quillbark::Core::AnalyticsV2::Handlers
