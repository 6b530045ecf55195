/*
 * Turns analytics events into log text. Ad events go through Write, which tags the entry with the
 * ad format and the operation; stage and currency events share LogStage and LogCurrency, and the
 * other handlers format their own line. Logging is not the whole effect: for a counted ad format,
 * Show also calls CountImpression, so attaching such a handler counts impressions too.
 */
#include "framework/analytics/log_handlers.h"

#include <fmt/ranges.h>

#include "framework/analytics/attribution_handlers.h"
#include "framework/analytics/debug_logger.h"
#include "framework/analytics/game_analytics_handlers.h"
#include "framework/core/user.h"

namespace Quillbark::Core::AnalyticsV2::Handlers {
namespace {

// `more` follows the joined names directly, so a caller brings its own separator: CompleteStage
// with score 120 passes ",  score: 120".
void LogStage(const char* operation, const StageKey& key, Text more = "") {
  const auto names = GameAnalyticHelper::GetProgressionNames(key);
  Log::Info("<color=#ff8855>[AnalyticsV2]</color> {} {}{}", operation,
            fmt::format("{}", fmt::join(names, ",  ")), more);
}

void LogCurrency(const char* operation, Text currency, int amount, Text placement, Text itemId) {
  Log::Info(
      "<color=ff8855>[Analytics]</color> {}\n  - currency: {},  amount: {},  placement: {},  "
      "itemId: {}",
      operation, currency, amount, placement, itemId);
}

}  // namespace

void AdsEventHandler_Dummy::Show(Text placement) {
  // A format without a counting style, such as the banner, logs just the placement, with no count
  // and no token lookup.
  if (!countedAs_) return LogStep(__func__, placement);
  // Runs before AdImpressionCount is read below, so the logged total is the one that holds after
  // this call.
  const int count = CountImpression(*countedAs_);
  Write(__func__, fmt::format("placement: {},  adImpCnt: {},  rvImpCnt: {}", placement,
                              User::AdImpressionCount(), count));
  // Two separate lookups, one by the total and one by this format's own count, so a single
  // impression can log zero, one or two tokens.
  LogToken(ESpecificValueStyle::AdImpression_All, User::AdImpressionCount());
  LogToken(*countedAs_, count);
}

void AdsEventHandler_Dummy::Click(Text adUnitId) { Write(__func__, "adUnitId: " + adUnitId); }

void AdsEventHandler_Dummy::RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) {
  Write(__func__, DebugLogger::Revenue(adUnitId, info));
}

// `operation` is the caller's `__func__`, passed down because `__func__` evaluated here would read
// "Write".
void AdsEventHandler_Dummy::Write(const char* operation, Text text) const {
  Log::Info("<color=#88ff55>[AnalyticsV2.{}.{}]</color> {}", kind_, operation, text);
}

void AdsEventHandler_Dummy::LogStep(const char* operation, Text placement) const {
  Write(operation, "placement: " + placement);
}

void AdsEventHandler_Dummy::LogFailure(const char* operation, Text placement,
                                       const ErrorInfo& error) const {
  Write(operation, fmt::format("placement: {},  errorFrom: {},  errorCode: {}", placement,
                               error.ErrorFromType, error.ErrorCode));
}

void AdsEventHandler_Dummy::LogToken(ESpecificValueStyle style, int count) const {
  // The token depends on the count as well as the style; when the settings give none for this
  // pair, nothing is logged.
  const auto token = AdjustEventSettings::Instance().TryGetSpecificEventToken(
      style, ESpecificActionStyle::Allways, count);
  if (!token) return;
  DebugLogger::Log(kind_, "TrySendImpressionEvent",
                   fmt::format("valueStyle: {},  value: {},  token: {}", style, count, *token));
}

void StageEventHandler_Dummy::StartStage(const StageKey& key) { LogStage(__func__, key); }
void StageEventHandler_Dummy::FailStage(const StageKey& key) { LogStage(__func__, key); }

void StageEventHandler_Dummy::CompleteStage(const StageKey& key, int score) {
  LogStage(__func__, key, fmt::format(",  score: {}", score));
}

void ResourceEventHandler_Dummy::Source(Text currency, int amount, Text placement, Text itemId) {
  LogCurrency(__func__, currency, amount, placement, itemId);
}

void ResourceEventHandler_Dummy::Sink(Text currency, int amount, Text placement, Text itemId) {
  LogCurrency(__func__, currency, amount, placement, itemId);
}

void FunnelEventHandler_Dummy::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                               Text eventLog) {
  Log::Info("<color=ff8855>[Analytics]</color> SendFunnelEvent\n{}:{}:{}", category, eventLog,
            action);
}

// The parameter sets are ignored, so just the event name reaches the log.
void CustomEventHandler_Dummy::SendCustomEvent(Text eventName, const StringParams&,
                                               const LongParams&, const DoubleParams&) {
  DebugLogger::Log("CustomEventHandler_Dummy", __func__, "eventName: " + eventName);
}

void DesignEventHandler_Dummy::SendEvent(const std::vector<std::string>& names,
                                         std::optional<float> value) {
  // Names a and b with value 2.5 log as "a:b,  2.5"; without a value the text ends after the
  // names.
  Log::Info("<color=#ff8855>[Analytics.DesignEventHandler_Dummy.SendEvent]</color> {}{}",
            fmt::format("{}", fmt::join(names, ":")), value ? fmt::format(",  {}", *value) : "");
}

void MobileNotificationEventHandler_Dummy::Send(Text action, Text placement) {
  DebugLogger::Log("MobileNotificationEventHandler_Dummy", __func__,
                   fmt::format("Action: {},  Placement: {}", action, placement));
}

}  // namespace Quillbark::Core::AnalyticsV2::Handlers
