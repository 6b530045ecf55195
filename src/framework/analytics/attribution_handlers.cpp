/*
 * Reports stage milestones, impression milestones and ad revenue to the attribution service.
 * Milestones go out only when AdjustEventSettings has a token for that exact value, while revenue
 * is passed on without a lookup. Impression counts are kept in User, so they must be raised before
 * the milestones are looked up.
 */
#include "framework/analytics/attribution_handlers.h"

#include "engine/base/saturate.h"
#include "framework/analytics/debug_logger.h"
#include "framework/core/user.h"
#include "platform/services/attribution.h"

namespace Quillbark::Core::AnalyticsV2::Handlers {
namespace {

using platform::Attribution;

// A missing type matches, and so does a missing world. A given type must equal the configured one:
// with the default "stage", a stage of type "puzzle" is not reported, whatever its id.
bool IsAttributed(const StageKey& key) {
  const auto matches = [](const TypedId& named, Text type) {
    return !named.type || *named.type == type;
  };
  const auto& settings = AnalyticsV2Settings::Instance();
  return matches(key.stage, settings.AdjustKey_Stage()) &&
         (!key.world || matches(*key.world, settings.AdjustKey_World()));
}

void SendStageEvent(const char* operation, ESpecificActionStyle action, const StageKey& key) {
  if (!IsAttributed(key)) return;
  const auto token = AdjustEventSettings::Instance().TryGetSpecificEventToken(
      ESpecificValueStyle::Level, action, key.stage.id);
  if (!token) return;
  DebugLogger::Log("StageEventHandler_Adjust", operation,
                   fmt::format("valueStyle: Level,  stageId: {}", key.stage.id));
  Attribution::Instance().TrackEvent(*token);
}

}  // namespace

int CountImpression(ESpecificValueStyle format) {
  // Every format other than rewarded video is counted as an interstitial, so pass only those two.
  const bool rewarded = format == ESpecificValueStyle::AdImpression_RewardedVideo;
  const int count =
      SaturatingAdd(rewarded ? User::RvImpressionCount() : User::IsImpressionCount(), 1);
  if (rewarded) {
    User::SetRvImpressionCount(count);
  } else {
    User::SetIsImpressionCount(count);
  }
  // The total rises with either format, and one Save then covers both changed counts.
  User::SetAdImpressionCount(SaturatingAdd(User::AdImpressionCount(), 1));
  User::Save();
  return count;
}

void StageEventHandler_Adjust::StartStage(const StageKey& key) {
  SendStageEvent("SendStartEvent", ESpecificActionStyle::Start, key);
}

void StageEventHandler_Adjust::CompleteStage(const StageKey& key, int) {
  SendStageEvent("SendCompleteEvent", ESpecificActionStyle::End, key);
}

void AdsEventHandler_Adjust::RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) {
  DebugLogger::Log(className_, __func__, DebugLogger::Revenue(adUnitId, info));
  Attribution::Instance().TrackAdRevenue({Attribution::kAdMediationSource, info.Revenue, "USD",
                                          info.NetworkName, info.AdUnitId, info.Placement});
}

void AdsEventHandler_Adjust::LogPlacement(const char* operation, Text placement) {
  DebugLogger::Log(className_, operation, "placement: " + placement);
}

void AdsEventHandler_Adjust::SendImpression(ESpecificValueStyle format, Text placement) {
  LogPlacement("Show", placement);
  // Counting comes first so that the total read below includes this impression. After 4
  // interstitials and 5 rewarded videos, one more rewarded video looks up 10 for all ads and 6 for
  // its format, and may send both events.
  const int count = CountImpression(format);
  TrySendImpressionEvent(ESpecificValueStyle::AdImpression_All, User::AdImpressionCount());
  TrySendImpressionEvent(format, count);
}

void AdsEventHandler_Adjust::TrySendImpressionEvent(ESpecificValueStyle valueStyle, int value) {
  const auto token = AdjustEventSettings::Instance().TryGetSpecificEventToken(
      valueStyle, ESpecificActionStyle::Allways, value);
  if (!token) return;
  DebugLogger::Log(className_, __func__,
                   fmt::format("valueStyle: {},  value: {}", valueStyle, value));
  Attribution::Instance().TrackEvent(*token);
}

}  // namespace Quillbark::Core::AnalyticsV2::Handlers
