/*
 * Rewrites the framework's events as calls on the GameAnalytics service. Stages take two paths
 * from the same `StageKey`: progression events use a list of names with unpadded numbers, while
 * funnel steps are design events with one colon-separated name and padded numbers. Ad events pass
 * through `Send`, `SendFailure` or `SendClick`, which first write a log line and then report the
 * event with the format stored in the handler.
 */
#include "framework/analytics/game_analytics_handlers.h"

#include <fmt/ranges.h>

#include "framework/analytics/analytics_sender.h"
#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/debug_logger.h"

namespace Quillbark::Core::AnalyticsV2::Handlers {
namespace {

using GameAnalyticHelper::GetProgressionNames;
using platform::AdEventError;
using platform::ProgressionStatus;

platform::GameAnalytics& Service() { return platform::GameAnalytics::Instance(); }

// The number isn't padded, unlike in `FunnelStep`: type "cave" with id 2 gives "cave_2", and
// without a type the prefix from the settings takes the place of "cave".
std::string ProgressionName(const TypedId& named, Text defaultType) {
  return fmt::format("{}_{}", named.type.value_or(defaultType), named.id);
}

std::string GetProgressionWorld(const TypedId& world) {
  return ProgressionName(world, AnalyticsV2Settings::Instance().Prefix_World());
}

std::string GetProgressionStage(const TypedId& stage) {
  return ProgressionName(stage, AnalyticsV2Settings::Instance().Prefix_Stage());
}

void SendFunnel(EFunnelCategory category, Text step, EFunnelAction action) {
  Service().NewDesignEvent(fmt::format("{}:{}:{}", category, step, action));
}

// The last stage itself counts, and the world doesn't: with a limit of 5, stage 5 of world 3 is in
// and stage 6 of world 1 is out.
bool IsInFunnel(const StageKey& key) {
  return key.stage.id <= AnalyticsV2Settings::Instance().AutoFunnelLastStage();
}

/// As "World002_Level007_boss", or with the types in place of "World" and "Level".
std::string FunnelStep(const StageKey& key, bool withTypes) {
  // `withTypes` only permits a type; a `TypedId` without one still gets "World" or "Level". Stage
  // 7 gives "Level007" and stage 1234 gives "Level1234".
  const auto name = [&](const TypedId& named, EFunnelEventKey untyped) {
    return (withTypes && named.type ? *named.type : NameOf(untyped)) + named.PaddedId();
  };
  std::string step = name(key.stage, EFunnelEventKey::Level);
  if (key.world) step = name(*key.world, EFunnelEventKey::World) + "_" + step;
  if (key.stateName) step += "_" + *key.stateName;
  return step;
}

}  // namespace

// Codes are read only when the mediation SDK gave them, since the same number from another source
// need not mean the same. 509 from the SDK gives `no_fill`; 509 from `Unknown` gives `unknown`, as
// does a code not listed.
AdEventError GameAnalyticHelper::GetAdError(const ErrorInfo& errorInfo) {
  if (errorInfo.ErrorFromType != EErrorFromType::MediationSdk) return AdEventError::unknown;
  switch (errorInfo.ErrorCode) {
    case 508:
    case 510: return AdEventError::internal_error;
    case 509: return AdEventError::no_fill;
    case 520: return AdEventError::offline;
    case 524:
    case 526: return AdEventError::unable_to_precache;
    case 1022:
    case 1023:
    case 1036:
    case 1037: return AdEventError::invalid_request;
    default: return AdEventError::unknown;
  }
}

// The stage is always there, world and state only if set. The length alone doesn't tell which are
// present: two names may be world and stage, or stage and state.
std::vector<std::string> GameAnalyticHelper::GetProgressionNames(const StageKey& key) {
  std::vector<std::string> names;
  if (key.world) names.push_back(GetProgressionWorld(*key.world));
  names.push_back(GetProgressionStage(key.stage));
  if (key.stateName) names.push_back(*key.stateName);
  return names;
}

void StageEventHandler_GameAnalytics::StartStage(const StageKey& key) {
  Service().NewProgressionEvent(ProgressionStatus::start, GetProgressionNames(key));
}

void StageEventHandler_GameAnalytics::CompleteStage(const StageKey& key, int score) {
  Service().NewProgressionEvent(ProgressionStatus::complete, GetProgressionNames(key), score);
}

void StageEventHandler_GameAnalytics::FailStage(const StageKey& key) {
  Service().NewProgressionEvent(ProgressionStatus::fail, GetProgressionNames(key));
}

void StageEventHandler_Funnel::StartStage(const StageKey& key) {
  if (!IsInFunnel(key)) return;
  // Stage 1 counts as the first open when no world is given or the world is 1. Stage 1 of world 2
  // starts as "World002_Level001" instead.
  const bool first = key.stage.id == 1 && (!key.world || key.world->id == 1);
  const std::string step = first ? NameOf(EFunnelEventKey::FirstOpen) : FunnelStep(key, false);
  SendFunnel(EFunnelCategory::Tutorial, step, EFunnelAction::Start);
}

// Completion uses the types and has no special first step: stage 7 of type "bonus" starts as
// "Level007" and ends as "bonus007", and stage 1 without a type ends as "Level001".
void StageEventHandler_Funnel::CompleteStage(const StageKey& key, int) {
  if (IsInFunnel(key))
    SendFunnel(EFunnelCategory::Tutorial, FunnelStep(key, true), EFunnelAction::End);
}

void FunnelEventHandler_GameAnalytics::SendFunnelEvent(EFunnelCategory category,
                                                       EFunnelAction action, Text eventLog) {
  // The caller's text becomes the middle part of the name, between category and action.
  SendFunnel(category, eventLog, action);
}

void DesignEventHandler_GameAnalytics::SendEvent(const std::vector<std::string>& names,
                                                 std::optional<float> value) {
  // The colon parts the levels of a design event, so a colon within a name would add a level.
  Service().NewDesignEvent(fmt::format("{}", fmt::join(names, ":")), value);
}

void ResourceEventHandler_GameAnalytics::Source(Text currency, int amount, Text placement,
                                                Text itemId) {
  Service().NewResourceEvent(platform::ResourceFlow::source, currency, amount, placement, itemId);
}

void ResourceEventHandler_GameAnalytics::Sink(Text currency, int amount, Text placement,
                                              Text itemId) {
  Service().NewResourceEvent(platform::ResourceFlow::sink, currency, amount, placement, itemId);
}

void AdsEventHandler_GameAnalytics::Send(const char* operation, Action action, Text placement,
                                         std::optional<int64_t> durationSec) {
  DebugLogger::Log(className_, operation, "placement: " + placement);
  // The empty braces stand where `SendFailure` puts the error, for events that have none.
  Service().NewAdEvent({action, type_, AnalyticsSender::ADS_SDK_NAME, placement, {}, durationSec});
}

// Failures to load, start, show and complete all go out as `failed_show`; only the log line keeps
// the operation, the raw code and the message.
void AdsEventHandler_GameAnalytics::SendFailure(const char* operation, Text placement,
                                                const ErrorInfo& error) {
  DebugLogger::Log(className_, operation, DebugLogger::Failure(placement, error));
  Service().NewAdEvent({Action::failed_show, type_, AnalyticsSender::ADS_SDK_NAME, placement,
                        GameAnalyticHelper::GetAdError(error)});
}

void AdsEventHandler_GameAnalytics::SendClick(Text adUnitId) {
  // Spelled out because `__func__` would give "SendClick" here.
  LogAdUnit("Click", adUnitId);
  // The ad unit's id takes the place of the placement, which a click doesn't carry.
  Service().NewAdEvent({Action::clicked, type_, AnalyticsSender::ADS_SDK_NAME, adUnitId});
}

void AdsEventHandler_GameAnalytics::LogAdUnit(const char* operation, Text adUnitId) {
  DebugLogger::Log(className_, operation, "adUnitId: " + adUnitId);
}

void RewardedEventHandler_GameAnalytics::Show(Text placement) {
  Service().StartTimer(placement);
  Send(__func__, Action::show, placement, Service().StopTimer(placement));
}

}  // namespace Quillbark::Core::AnalyticsV2::Handlers
