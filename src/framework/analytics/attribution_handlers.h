#pragma once

#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/event_handlers.h"

// These tell the attribution service of the milestones that have a token, and of ad revenue.
namespace Quillbark::Core::AnalyticsV2::Handlers {

/// Adds an interstitial or a rewarded video to the install's saved counts, and returns the new
/// count of that format.
int CountImpression(ESpecificValueStyle format);

/// Reports the stages that are milestones.
class StageEventHandler_Adjust : public IStageEventHandler {
 public:
  void StartStage(const StageKey& key) override;
  void CompleteStage(const StageKey& key, int score) override;
};

/// What every ad format reports: its revenue.
class AdsEventHandler_Adjust : public IAdsEventHandler {
 public:
  void RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) override;

 protected:
  explicit AdsEventHandler_Adjust(const char* className) : className_(className) {}

  void LogPlacement(const char* operation, Text placement);
  void SendImpression(ESpecificValueStyle format, Text placement);

 private:
  void TrySendImpressionEvent(ESpecificValueStyle valueStyle, int value);

  const char* className_;
};

struct InterstitialEventHandler_Adjust : AdsEventHandler_Adjust {
  InterstitialEventHandler_Adjust() : AdsEventHandler_Adjust("InterstitialEventHandler_Adjust") {}

  void Start(Text placement) override { LogPlacement(__func__, placement); }
  void Show(Text placement) override {
    SendImpression(ESpecificValueStyle::AdImpression_Interstitial, placement);
  }
};

struct RewardedEventHandler_Adjust : AdsEventHandler_Adjust {
  RewardedEventHandler_Adjust() : AdsEventHandler_Adjust("RewardedEventHandler_Adjust") {}

  void Show(Text placement) override {
    SendImpression(ESpecificValueStyle::AdImpression_RewardedVideo, placement);
  }
};

struct BannerEventHandler_Adjust : AdsEventHandler_Adjust {
  BannerEventHandler_Adjust() : AdsEventHandler_Adjust("BannerEventHandler_Adjust") {}
};

}  // namespace Quillbark::Core::AnalyticsV2::Handlers
