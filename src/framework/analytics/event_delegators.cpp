/*
 * Turns each analytics call into one call on every handler attached for that kind of event. `Init`
 * in the base class runs the `TryAdd...` overrides, which decide the back ends; the order in which
 * it runs them is the order in which they hear an event. The public overloads pack their arguments
 * into one shape, such as a `StageKey`, an `ErrorInfo` or a list of names, and hand it to
 * `Forward`. The handlers run within the call, one after another, on the caller's thread.
 */
#include "framework/analytics/event_delegators.h"

#include "framework/analytics/analytics_settings.h"
#include "framework/analytics/app_analytics_handlers.h"
#include "framework/analytics/attribution_handlers.h"
#include "framework/analytics/game_analytics_handlers.h"

namespace Quillbark::Core::AnalyticsV2::Delegator {

using namespace Handlers;

// Which back ends take which kind.

void StageEventDelegator::TryAddGameAnalyticsHandler() { Add<StageEventHandler_GameAnalytics>(); }
void StageEventDelegator::TryAddFirebaseHandler() { Add<StageEventHandler_Firebase>(); }
void StageEventDelegator::TryAddAdjust() { Add<StageEventHandler_Adjust>(); }
// The setting is read when `Init` runs, and `Init` does nothing while handlers are attached, so a
// later change counts only after `Release` and a new `Init`. The base class adds this handler
// last, so a stage's progression event goes out before its funnel step.
void StageEventDelegator::TryAddFunnel() {
  if (AnalyticsV2Settings::Instance().UseStageAutoFunnel()) Add<StageEventHandler_Funnel>();
}

// The ad kinds share every event method and differ only in the handlers that they attach here, one
// class for each format and back end.
void InterstitialEventDelegator::TryAddGameAnalyticsHandler() {
  Add<InterstitialEventHandler_GameAnalytics>();
}
void InterstitialEventDelegator::TryAddFirebaseHandler() {
  Add<InterstitialEventHandler_Firebase>();
}
void InterstitialEventDelegator::TryAddAdjust() { Add<InterstitialEventHandler_Adjust>(); }

void RewardedEventDelegator::TryAddGameAnalyticsHandler() {
  Add<RewardedEventHandler_GameAnalytics>();
}
void RewardedEventDelegator::TryAddFirebaseHandler() { Add<RewardedEventHandler_Firebase>(); }
void RewardedEventDelegator::TryAddAdjust() { Add<RewardedEventHandler_Adjust>(); }

void BannerEventDelegator::TryAddGameAnalyticsHandler() { Add<BannerEventHandler_GameAnalytics>(); }
void BannerEventDelegator::TryAddFirebaseHandler() { Add<BannerEventHandler_Firebase>(); }
void BannerEventDelegator::TryAddAdjust() { Add<BannerEventHandler_Adjust>(); }

// The base class gives each `TryAdd...` an empty body, so a back end without an override here gets
// no events of this kind.
void ResourceEventDelegator::TryAddFirebaseHandler() { Add<ResourceEventHandler_Firebase>(); }

void FunnelEventDelegator::TryAddGameAnalyticsHandler() { Add<FunnelEventHandler_GameAnalytics>(); }

void CustomEventDelegator::TryAddFirebaseHandler() { Add<CustomEventHandler_Firebase>(); }

void DesignEventDelegator::TryAddGameAnalyticsHandler() { Add<DesignEventHandler_GameAnalytics>(); }

void MobileNotificationEventDelegate::TryAddFirebaseHandler() {
  Add<MobileNotificationEventHandler_Firebase>();
}

// Stages.

void StageEventDelegator::StartStage(int stageId) { Start({{}, {{}, stageId}, {}}); }

void StageEventDelegator::StartStage(int worldId, int stageId,
                                     std::optional<std::string> stateName) {
  // `TypedId` is spelled out to fill the optional world, where a bare `{}` leaves it empty.
  // `StartStage(2, 7)` gives world 2 and stage 7, both without a type.
  Start({TypedId{{}, worldId}, {{}, stageId}, std::move(stateName)});
}

void StageEventDelegator::StartStage(Text stageType, int stageId) {
  Start({{}, {stageType, stageId}, {}});
}

void StageEventDelegator::StartStage(Text worldType, int worldId, Text stageType, int stageId,
                                     std::optional<std::string> stateName) {
  Start({TypedId{worldType, worldId}, {stageType, stageId}, std::move(stateName)});
}

// Two numbers mean stage and score here, but world and stage in `StartStage` and `FailStage`:
// `CompleteStage(7, 100)` is stage 7 with a score of 100, while `StartStage(2, 7)` is stage 7 of
// world 2.
void StageEventDelegator::CompleteStage(int stageId, int score) {
  Complete({{}, {{}, stageId}, {}}, score);
}

void StageEventDelegator::CompleteStage(int worldId, int stageId, int score) {
  Complete({TypedId{{}, worldId}, {{}, stageId}, {}}, score);
}

// The score comes last and has no default, so the state has an overload of its own here instead of
// being an optional last argument as in `StartStage`.
void StageEventDelegator::CompleteStage(int worldId, int stageId, Text stateName, int score) {
  // Named, because g++ 12 takes the nested temporary for uninitialised.
  const TypedId stage{{}, stageId};
  Complete({TypedId{{}, worldId}, stage, stateName}, score);
}

void StageEventDelegator::CompleteStage(Text stageType, int stageId, int score) {
  Complete({{}, {stageType, stageId}, {}}, score);
}

void StageEventDelegator::CompleteStage(Text worldType, int worldId, Text stageType, int stageId,
                                        int score) {
  Complete({TypedId{worldType, worldId}, {stageType, stageId}, {}}, score);
}

void StageEventDelegator::CompleteStage(Text worldType, int worldId, Text stageType, int stageId,
                                        Text stateName, int score) {
  Complete({TypedId{worldType, worldId}, {stageType, stageId}, stateName}, score);
}

void StageEventDelegator::FailStage(int stageId) { Fail({{}, {{}, stageId}, {}}); }

void StageEventDelegator::FailStage(int worldId, int stageId,
                                    std::optional<std::string> stateName) {
  Fail({TypedId{{}, worldId}, {{}, stageId}, std::move(stateName)});
}

void StageEventDelegator::FailStage(Text stageType, int stageId) {
  Fail({{}, {stageType, stageId}, {}});
}

void StageEventDelegator::FailStage(Text worldType, int worldId, Text stageType, int stageId,
                                    std::optional<std::string> stateName) {
  Fail({TypedId{worldType, worldId}, {stageType, stageId}, std::move(stateName)});
}

// The `StartStage` overloads all end here, so handlers see one shape of key whichever form the
// caller chose. The key is a temporary of the overload and dies when the call returns; a handler
// that needs it later must copy it.
void StageEventDelegator::Start(const StageKey& key) {
  Forward(&IStageEventHandler::StartStage, key);
}

void StageEventDelegator::Complete(const StageKey& key, int score) {
  Forward(&IStageEventHandler::CompleteStage, key, score);
}

// `FailStage` has an empty body in the interface, so a handler that doesn't override it, such as
// the funnel's, skips the failure.
void StageEventDelegator::Fail(const StageKey& key) {
  Forward(&IStageEventHandler::FailStage, key);
}

// Ads.

void AdsEventDelegator::Prompt(Text placement) { Forward(&IAdsEventHandler::Prompt, placement); }
// `IAdsEventHandler` gives each operation an empty body, so these calls reach every attached
// handler but act only in those that override them.
void AdsEventDelegator::Load(Text placement) { Forward(&IAdsEventHandler::Load, placement); }
void AdsEventDelegator::Loaded(Text placement) { Forward(&IAdsEventHandler::Loaded, placement); }
void AdsEventDelegator::Start(Text placement) { Forward(&IAdsEventHandler::Start, placement); }
void AdsEventDelegator::Show(Text placement) { Forward(&IAdsEventHandler::Show, placement); }
void AdsEventDelegator::Complete(Text placement) {
  Forward(&IAdsEventHandler::Complete, placement);
}
// Clicks and revenue carry the ad unit's id where the other events carry the placement. Both are
// strings, so the compiler won't notice a mix-up.
void AdsEventDelegator::Click(Text adUnitId) { Forward(&IAdsEventHandler::Click, adUnitId); }

// `info` has an ad unit id of its own; the two are passed on as given and not compared.
void AdsEventDelegator::RevenuePaid(Text adUnitId, const RevenuePaidInfo& info) {
  Forward(&IAdsEventHandler::RevenuePaid, adUnitId, info);
}

void AdsEventDelegator::FailedToLoad(Text placement, const ErrorInfo& errorInfo) {
  Forward(&IAdsEventHandler::FailedToLoad, placement, errorInfo);
}

// The braces fill `ErrorInfo` in the order of its fields, so source, code and text must keep that
// order. With two arguments the inner call picks the overload above and doesn't recurse.
void AdsEventDelegator::FailedToLoad(Text placement, EErrorFromType fromType, int errorCode,
                                     Text errorStr) {
  FailedToLoad(placement, {fromType, errorCode, errorStr});
}

void AdsEventDelegator::FailedToStart(Text placement, const ErrorInfo& errorInfo) {
  Forward(&IAdsEventHandler::FailedToStart, placement, errorInfo);
}

// This form takes no message from the caller, unlike those for the other three failures.
void AdsEventDelegator::FailedToStart(Text placement, EErrorFromType fromType, int errorCode) {
  FailedToStart(placement, {fromType, errorCode, ""});
}

void AdsEventDelegator::FailedToShow(Text placement, const ErrorInfo& errorInfo) {
  Forward(&IAdsEventHandler::FailedToShow, placement, errorInfo);
}

void AdsEventDelegator::FailedToShow(Text placement, EErrorFromType fromType, int errorCode,
                                     Text errorStr) {
  FailedToShow(placement, {fromType, errorCode, errorStr});
}

void AdsEventDelegator::FailedToComplete(Text placement, const ErrorInfo& errorInfo) {
  Forward(&IAdsEventHandler::FailedToComplete, placement, errorInfo);
}

void AdsEventDelegator::FailedToComplete(Text placement, EErrorFromType fromType, int errorCode,
                                         Text errorStr) {
  FailedToComplete(placement, {fromType, errorCode, errorStr});
}

// The other kinds.

void ResourceEventDelegator::Source(Text currency, int amount, Text placement, Text itemId) {
  Forward(&IResourceEventHandler::Source, currency, amount, placement, itemId);
}

// The amount goes on unchanged, with no minus sign added: the method called, not the sign, tells
// spending from earning.
void ResourceEventDelegator::Sink(Text currency, int amount, Text placement, Text itemId) {
  Forward(&IResourceEventHandler::Sink, currency, amount, placement, itemId);
}

// Category and action stay enums up to the handler, which makes the text.
void FunnelEventDelegator::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                           Text eventLog) {
  Forward(&IFunnelEventHandler::SendFunnelEvent, category, action, eventLog);
}

// The three lists stay apart by type up to the handler. Names aren't checked for duplicates here,
// within a list or between them.
void CustomEventDelegator::Send(Text eventName, const StringParams& stringParams,
                                const LongParams& longParams, const DoubleParams& doubleParams) {
  Forward(&ICustomEventHandler::SendCustomEvent, eventName, stringParams, longParams, doubleParams);
}

// An unset value stays unset on its way to the handler, so an event without a value differs from
// one with the value 0.
void DesignEventDelegator::SendEvent(Text eventName, Value eventValue) {
  SendNamed({eventName}, eventValue);
}

// `SendEvent("shop", "open", 3.0f)` gives the names "shop" and "open" with the value 3. The order
// matters, since the GameAnalytics handler joins them into "shop:open".
void DesignEventDelegator::SendEvent(Text category, Text eventName, Value eventValue) {
  SendNamed({category, eventName}, eventValue);
}

void DesignEventDelegator::SendEvent(Text mainCategory, Text subCategory, Text eventName,
                                     Value eventValue) {
  SendNamed({mainCategory, subCategory, eventName}, eventValue);
}

// Four names are the most that an overload takes: three categories and the event's own name.
void DesignEventDelegator::SendEvent(Text mainCategory, Text subCategory1, Text subCategory2,
                                     Text eventName, Value eventValue) {
  SendNamed({mainCategory, subCategory1, subCategory2, eventName}, eventValue);
}

// The braces in the callers copy the names into a vector that lasts until this returns. Empty
// names aren't removed here.
void DesignEventDelegator::SendNamed(const std::vector<std::string>& names, Value value) {
  Forward(&IDesignEventHandler::SendEvent, names, value);
}

void MobileNotificationEventDelegate::Send(Text action, Text placement) {
  Forward(&IMobileNotificationEventHandler::Send, action, placement);
}

}  // namespace Quillbark::Core::AnalyticsV2::Delegator
