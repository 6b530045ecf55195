/*
 * Sorts the events for the GameAnalytics service into handlers by kind, each called through its
 * interface in event_handlers.h. The ad handlers share a base that holds the format and the name
 * for the log, and the class for each format adds the events that only some formats report. An
 * optional event that a class doesn't override falls to the empty body in the interface, and the
 * service hears nothing of it.
 */
#pragma once

#include "framework/analytics/event_handlers.h"
#include "platform/services/game_analytics.h"

// These feed the game-analytics service: progression, design, ad and resource events.
namespace Quillbark::Core::AnalyticsV2::Handlers {

// `NameOf` puts these names into the text of funnel steps, so renaming one changes the events that
// the service gets.
NAMED_ENUM(EFunnelEventKey, FirstOpen, World, Level);

namespace GameAnalyticHelper {
platform::AdEventError GetAdError(const ErrorInfo& errorInfo);
/// One to three names, the widest first: "world_2", "stage_7", "boss".
std::vector<std::string> GetProgressionNames(const StageKey& key);
}  // namespace GameAnalyticHelper

/// Reports stages as progression events.
class StageEventHandler_GameAnalytics : public IStageEventHandler {
 public:
  void StartStage(const StageKey& key) override;
  void CompleteStage(const StageKey& key, int score) override;
  void FailStage(const StageKey& key) override;
};

/// Reports the first few stages as steps of the new player's funnel.
class StageEventHandler_Funnel : public IStageEventHandler {
 public:
  void StartStage(const StageKey& key) override;
  // `FailStage` isn't overridden, so a failed stage leaves no step in the funnel.
  void CompleteStage(const StageKey& key, int score) override;
};

class FunnelEventHandler_GameAnalytics : public IFunnelEventHandler {
 public:
  void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, Text eventLog) override;
};

class DesignEventHandler_GameAnalytics : public IDesignEventHandler {
 public:
  void SendEvent(const std::vector<std::string>& names, std::optional<float> value) override;
};

/// Not attached: currency goes to the app-analytics service alone.
class ResourceEventHandler_GameAnalytics : public IResourceEventHandler {
 public:
  void Source(Text currency, int amount, Text placement, Text itemId) override;
  void Sink(Text currency, int amount, Text placement, Text itemId) override;
};

/// What every ad format reports. The service knows only one kind of failure.
class AdsEventHandler_GameAnalytics : public IAdsEventHandler {
 public:
  // `__func__` names the method that it stands in, so it is passed from here; within `Send` each
  // log line would say "Send".
  void Loaded(Text placement) override { Send(__func__, Action::loaded, placement); }
  void FailedToLoad(Text placement, const ErrorInfo& error) override {
    SendFailure(__func__, placement, error);
  }
  void FailedToStart(Text placement, const ErrorInfo& error) override {
    SendFailure(__func__, placement, error);
  }
  void FailedToShow(Text placement, const ErrorInfo& error) override {
    SendFailure(__func__, placement, error);
  }

 protected:
  using Action = platform::AdEventAction;
  using Type = platform::AdEventType;

  // Only the pointer is kept, so `className` must outlive the handler. The derived classes pass
  // string literals, which last for the whole run.
  AdsEventHandler_GameAnalytics(const char* className, Type type)
      : className_(className), type_(type) {}

  // `operation` goes to the log alone; the service gets `action`.
  void Send(const char* operation, Action action, Text placement,
            std::optional<int64_t> durationSec = {});
  void SendFailure(const char* operation, Text placement, const ErrorInfo& error);
  void SendClick(Text adUnitId);
  void LogAdUnit(const char* operation, Text adUnitId);

 private:
  const char* className_;
  Type type_;
};

struct InterstitialEventHandler_GameAnalytics : AdsEventHandler_GameAnalytics {
  InterstitialEventHandler_GameAnalytics()
      : AdsEventHandler_GameAnalytics("InterstitialEventHandler_GameAnalytics",
                                      Type::interstitial) {}

  void Show(Text placement) override { Send(__func__, Action::show, placement); }
  void Click(Text adUnitId) override { SendClick(adUnitId); }
  // Only the ad unit's id is logged; the amount isn't used, and nothing goes to the service.
  void RevenuePaid(Text adUnitId, const RevenuePaidInfo&) override {
    LogAdUnit(__func__, adUnitId);
  }
};

// `Click` isn't overridden, so clicks on rewarded ads aren't reported here.
struct RewardedEventHandler_GameAnalytics : AdsEventHandler_GameAnalytics {
  RewardedEventHandler_GameAnalytics()
      : AdsEventHandler_GameAnalytics("RewardedEventHandler_GameAnalytics", Type::rewarded_video) {}

  void Show(Text placement) override;
  // Each call reports one reward; nothing here filters out a repeat.
  void Complete(Text placement) override { Send(__func__, Action::reward_received, placement); }
  // Of the three formats only this one reports a failure to complete; for the others the
  // interface's empty body drops it.
  void FailedToComplete(Text placement, const ErrorInfo& error) override {
    SendFailure(__func__, placement, error);
  }
  void RevenuePaid(Text adUnitId, const RevenuePaidInfo&) override {
    LogAdUnit(__func__, adUnitId);
  }
};

// Loads, failures and clicks are reported for banners, but not shows, completions or revenue.
struct BannerEventHandler_GameAnalytics : AdsEventHandler_GameAnalytics {
  BannerEventHandler_GameAnalytics()
      : AdsEventHandler_GameAnalytics("BannerEventHandler_GameAnalytics", Type::banner) {}

  void Click(Text adUnitId) override { SendClick(adUnitId); }
};

}  // namespace Quillbark::Core::AnalyticsV2::Handlers
