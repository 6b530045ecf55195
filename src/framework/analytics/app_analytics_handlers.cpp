/*
 * Turns ad, stage, currency, custom and notification events into a name with parameters for
 * AppAnalytics. LogWithUserProperties is the common way out; custom events and revenue from
 * foreign ad units call LogEvent themselves. The ad handler keeps a saved flag for each format,
 * which tells whether such an ad was shown before. The stage handler remembers the last started
 * stage and its time, so StartStage must come before the matching end for a duration to be sent.
 */
#include "framework/analytics/app_analytics_handlers.h"

#include "framework/analytics/analytics_sender.h"
#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/debug_logger.h"
#include "platform/preferences.h"
#include "platform/services/app_analytics.h"
#include "platform/services/social.h"

namespace Quillbark::Core::AnalyticsV2::Handlers {
namespace {

using platform::AppAnalytics;
using platform::Parameters;

// The list is taken by value, so the user properties are added to this call's own copy and the
// caller's parameters stay as they were.
void LogWithUserProperties(std::string name, Parameters parameters) {
  AnalyticsSender::TryAppendUserPropertiesToFBParam(parameters);
  AppAnalytics::Instance().LogEvent(std::move(name), std::move(parameters));
}

void AppendUnlessEmpty(Parameters& parameters, Text name, Text value) {
  if (!value.empty()) parameters.push_back({name, value});
}

Parameters RevenueParameters(const RevenuePaidInfo& info, Text adType = "") {
  Parameters parameters{{"ad_platform", AnalyticsSender::ADS_SDK_NAME},
                        {"ad_source", info.NetworkName},
                        {"ad_unit_name", info.AdUnitId},
                        {"ad_format", info.NetworkPlacement}};
  // The ordinary revenue event passes no ad type, and the parameter is then left out rather than
  // sent empty.
  AppendUnlessEmpty(parameters, "ad_type", adType);
  parameters.insert(parameters.end(),
                    {{"currency", "USD"}, {"value", info.Revenue}, {"revenue", info.Revenue}});
  return parameters;
}

/// As "puzzle_007".
std::string TypeIdToStr(const TypedId& named, Text defaultType) {
  return named.type.value_or(defaultType) + "_" + named.PaddedId();
}

// A world without a type of its own takes the configured prefix: with the default "world", id 7
// becomes "world_007".
std::string DefaultWorldStr(const TypedId& world) {
  return TypeIdToStr(world, AnalyticsV2Settings::Instance().Prefix_World());
}

std::string DefaultStageStr(const TypedId& stage) {
  return TypeIdToStr(stage, AnalyticsV2Settings::Instance().Prefix_Stage());
}

void AppendStageNames(Parameters& parameters, Text world, Text stage, Text state) {
  AppendUnlessEmpty(parameters, "world_id", world);
  AppendUnlessEmpty(parameters, "stage_id", stage);
  AppendUnlessEmpty(parameters, "stage_state", state);
}

// Earning and spending share these parameters. Only the event name tells them apart, and the
// amount goes out with its sign unchanged.
void LogCurrency(EFirebaseEvent event, Text currency, int amount, Text placement, Text itemId) {
  LogWithUserProperties(NameOf(event), {{"virtual_currency_name", currency},
                                        {"value", amount},
                                        {"placement", placement},
                                        {"item_name", itemId}});
}

}  // namespace

void FirebaseHelper::SendEvent(EFirebaseEvent eventName, EFirebaseAction action, Text placement,
                               bool isFirst) {
  LogWithUserProperties(
      NameOf(eventName),
      {{"action", NameOf(action)}, {"placement", placement}, {"is_first", isFirst ? 1 : 0}});
}

// Failures carry no is_first, and the error code is sent as text, unlike the numeric flag of
// SendEvent.
void FirebaseHelper::SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, Text placement,
                                   const ErrorInfo& errorInfo) {
  LogWithUserProperties(NameOf(eventName), {{"action", NameOf(action)},
                                            {"placement", placement},
                                            {"fail_platform", NameOf(errorInfo.ErrorFromType)},
                                            {"fail_code", std::to_string(errorInfo.ErrorCode)}});
}

void FirebaseHelper::RevenuePaid(const RevenuePaidInfo& info) {
  LogWithUserProperties(AppAnalytics::kAdImpressionEvent, RevenueParameters(info));
}

// __func__ supplies the operation name for the debug log here and in the methods below, so
// renaming a method changes its log line. The event itself depends only on the action.
void AdsEventHandler_Firebase::Load(Text placement) {
  Send(__func__, EFirebaseAction::load, placement);
}

void AdsEventHandler_Firebase::Loaded(Text placement) {
  Send(__func__, EFirebaseAction::loaded, placement);
}

void AdsEventHandler_Firebase::Prompt(Text placement) {
  Send(__func__, EFirebaseAction::prompt, placement);
}

void AdsEventHandler_Firebase::Start(Text placement) {
  Send(__func__, EFirebaseAction::start, placement);
}

void AdsEventHandler_Firebase::Complete(Text placement) {
  Send(__func__, EFirebaseAction::complete, placement);
}

void AdsEventHandler_Firebase::Show(Text placement) {
  Send(__func__, EFirebaseAction::show, placement);
  // Cleared only after sending, so the first show still reports is_first 1. Steps before it, such
  // as load or prompt, report 1 as well; later ones report 0, even the completion of that same ad.
  platform::Preferences::Instance().SetInt(format_.isFirstKey, 0);
}

void AdsEventHandler_Firebase::FailedToLoad(Text placement, const ErrorInfo& error) {
  SendFailure(__func__, EFirebaseAction::fail_load, placement, error);
}

void AdsEventHandler_Firebase::FailedToStart(Text placement, const ErrorInfo& error) {
  SendFailure(__func__, EFirebaseAction::fail_start, placement, error);
}

void AdsEventHandler_Firebase::FailedToShow(Text placement, const ErrorInfo& error) {
  SendFailure(__func__, EFirebaseAction::fail_show, placement, error);
}

void AdsEventHandler_Firebase::FailedToComplete(Text placement, const ErrorInfo& error) {
  SendFailure(__func__, EFirebaseAction::fail_complete, placement, error);
}

// A click knows the ad unit instead of the placement, so the unit id is what the event's
// "placement" parameter holds.
void AdsEventHandler_Firebase::Click(Text adUnitId) {
  DebugLogger::Log(format_.className, __func__, "adUnitId: " + adUnitId);
  FirebaseHelper::SendEvent(format_.event, EFirebaseAction::click, adUnitId, IsFirst());
}

// The separate adUnitId reaches only the debug log; the event takes its unit from info.
void AdsEventHandler_Firebase::RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) {
  DebugLogger::Log(format_.className, __func__, DebugLogger::Revenue(adUnitId, info));
  FirebaseHelper::RevenuePaid(info);
}

// Logged under the operation name "RevenuePaid" but sent as ad_impression_invalid, which keeps
// this revenue apart from the ordinary ad impressions. It goes straight to LogEvent, so user
// properties are not added, and it names the format in ad_type.
void AdsEventHandler_Firebase::SendInvalidUnitIdEvent(const RevenuePaidInfo& info) {
  DebugLogger::Log(format_.className, "RevenuePaid", DebugLogger::Revenue(info.AdUnitId, info));
  AppAnalytics::Instance().LogEvent(NameOf(EFirebaseEvent::ad_impression_invalid),
                                    RevenueParameters(info, format_.adType));
}

// A missing key reads as 1, so an install that has not shown this format counts as first without
// anything being written beforehand.
bool AdsEventHandler_Firebase::IsFirst() const {
  return platform::Preferences::Instance().GetInt(format_.isFirstKey, 1) == 1;
}

void AdsEventHandler_Firebase::Send(const char* operation, EFirebaseAction action, Text placement) {
  DebugLogger::Log(
      format_.className, operation,
      fmt::format("placement: {},  isFirst: {}", placement, IsFirst() ? "True" : "False"));
  FirebaseHelper::SendEvent(format_.event, action, placement, IsFirst());
}

void AdsEventHandler_Firebase::SendFailure(const char* operation, EFirebaseAction action,
                                           Text placement, const ErrorInfo& error) {
  DebugLogger::Log(format_.className, operation, DebugLogger::Failure(placement, error));
  FirebaseHelper::SendFailEvent(format_.event, action, placement, error);
}

// A missing world or state becomes an empty string, which AppendStageNames later drops. The stage
// is always named.
StageEventHandler_Firebase::Names StageEventHandler_Firebase::NamesOf(const StageKey& key) {
  return {key.world ? DefaultWorldStr(*key.world) : "", DefaultStageStr(key.stage),
          key.stateName.value_or("")};
}

void StageEventHandler_Firebase::StartStage(const StageKey& key) {
  // Time and names are recorded before the check below, so a stage that starts while the social
  // service is not yet initialized can still report its duration if the service is ready by the
  // end.
  _startTime = DeviceClock::Now();
  _lastStarted = NamesOf(key);
  if (!platform::Social::Instance().isInitialized) return;
  Parameters parameters;
  AppendStageNames(parameters, _lastStarted.world, _lastStarted.stage, _lastStarted.state);
  LogWithUserProperties(NameOf(EFirebaseEvent::level_start), parameters);
}

void StageEventHandler_Firebase::SendEndEvent(const StageKey& key, bool isComplete) {
  if (!platform::Social::Instance().isInitialized) return;
  const Names names = NamesOf(key);
  // Exactly one of the two flags is 1: a completed stage sends success 1 and fail 0, a failed one
  // the reverse.
  Parameters parameters{{"success", isComplete ? 1 : 0}, {"fail", isComplete ? 0 : 1}};
  AppendStageNames(parameters, names.world, names.stage, names.state);
  // Compares the finished names, so with the default prefix a stage 7 without a type equals one of
  // type "stage". If stage 7 starts and then stage 8, ending 7 sends no timespent. Before any
  // start the remembered names are empty, and a stage name holds at least its underscore, so
  // nothing matches. The names are not cleared here, so a second end of the same stage is measured
  // from the same start.
  if (names == _lastStarted) {
    parameters.push_back({"timespent", DeviceClock::Now().SecondsSince(_startTime)});
  }
  LogWithUserProperties(NameOf(EFirebaseEvent::level_end), parameters);
}

void ResourceEventHandler_Firebase::Source(Text currency, int amount, Text placement, Text itemId) {
  LogCurrency(EFirebaseEvent::earn_virtual_currency, currency, amount, placement, itemId);
}

void ResourceEventHandler_Firebase::Sink(Text currency, int amount, Text placement, Text itemId) {
  LogCurrency(EFirebaseEvent::spend_virtual_currency, currency, amount, placement, itemId);
}

void CustomEventHandler_Firebase::SendCustomEvent(Text eventName, const StringParams& stringParams,
                                                  const LongParams& longParams,
                                                  const DoubleParams& doubleParams) {
  // Logs each step as it begins, so the debug log shows how far a send got.
  const auto trace = [](const char* step) {
    DebugLogger::Log("CustomEventHandler_Firebase", "SendCustomEvent", step);
  };
  trace("Begin");
  Parameters parameters;
  trace("TryAppend String Param");
  // Only empty text is skipped; the numeric loops below keep every value, including 0.
  for (const auto& [name, value] : stringParams) AppendUnlessEmpty(parameters, name, value);
  trace("TryAppend Long Param");
  for (const auto& [name, value] : longParams) parameters.push_back({name, value});
  trace("TryAppend Double Param");
  for (const auto& [name, value] : doubleParams) parameters.push_back({name, value});
  trace("TryAppendUserPropertiesToFBParam");
  // Appended here rather than through LogWithUserProperties, which lets this step and the sending
  // have a trace line each. It must stay before LogEvent, which is given the list by move.
  AnalyticsSender::TryAppendUserPropertiesToFBParam(parameters);
  trace("LogEvent");
  AppAnalytics::Instance().LogEvent(eventName, std::move(parameters));
  trace("End");
}

void MobileNotificationEventHandler_Firebase::Send(Text action, Text placement) {
  DebugLogger::Log("MobileNotificationEventHandler_Firebase", __func__,
                   fmt::format("action: {},  placement: {}", action, placement));
  LogWithUserProperties("notification", {{"action", action}, {"placement", placement}});
}

}  // namespace Quillbark::Core::AnalyticsV2::Handlers
