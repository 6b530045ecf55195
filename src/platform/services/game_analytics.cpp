/*
 * Builds ordered parameter lists from analytics events and sends them through Report to the
 * journal under one service name. Optional values become parameters only when they are present.
 * Timers stand apart: they live in timers_, are not journalled, and give their result to the
 * caller of StopTimer. Each holds the seconds of its finished runs and, while it is running, the
 * start of the current one.
 */
#include "platform/services/game_analytics.h"

#include "engine/base/clocks.h"
#include "engine/scene/runtime.h"
#include "platform/journal.h"

namespace platform {
namespace {

void Report(std::string event, Parameters parameters = {}) {
  Journal::Instance().Record(GameAnalytics::kService, std::move(event), std::move(parameters));
}

}  // namespace

void GameAnalytics::Initialize(const std::string& build) {
  Report("initialize", {{"build", build}});
}

void GameAnalytics::RequestTrackingAuthorization(Callback<TrackingConsent> onAnswer) {
  Report("request_tracking");
  // The consent is copied at the call, so a later change to scriptedConsent does not alter this
  // answer.
  Runtime::Current().Post(std::bind_front(std::move(onAnswer), scriptedConsent));
}

void GameAnalytics::SubscribeToAdImpressions() { Report("subscribe_ad_impressions"); }

void GameAnalytics::SetCustomDimension01(const std::string& value) {
  Report("custom_dimension_01", {{"value", value}});
}

void GameAnalytics::NewProgressionEvent(ProgressionStatus status,
                                        const std::vector<std::string>& levels,
                                        std::optional<int> score) {
  Parameters parameters{{"status", NameOf(status)}};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Names count from 1: "forest" and "cave" become level1 and level2.
    parameters.push_back({fmt::format("level{}", i + 1), levels[i]});
  }
  // A score of 0 is still written, which keeps it apart from no score.
  if (score) parameters.push_back({"score", *score});
  Report("progression", std::move(parameters));
}

void GameAnalytics::NewDesignEvent(const std::string& name, std::optional<double> value) {
  Parameters parameters{{"name", name}};
  if (value) parameters.push_back({"value", *value});
  Report("design", std::move(parameters));
}

void GameAnalytics::NewAdEvent(const AdEvent& event) {
  Parameters parameters{{"action", NameOf(event.action)},
                        {"type", NameOf(event.type)},
                        {"sdk", event.sdkName},
                        {"placement", event.placement}};
  if (event.error) parameters.push_back({"error", NameOf(*event.error)});
  if (event.durationSec) parameters.push_back({"duration", *event.durationSec});
  Report("ad", std::move(parameters));
}

void GameAnalytics::NewResourceEvent(ResourceFlow flow, const std::string& currency, double amount,
                                     const std::string& itemType, const std::string& itemId) {
  Report("resource", {{"flow", NameOf(flow)},
                      {"currency", currency},
                      {"amount", amount},
                      {"item_type", itemType},
                      {"item_id", itemId}});
}

// Starting a name again discards what it had counted.
void GameAnalytics::StartTimer(const std::string& name) { timers_[name] = {0, RealTime::Now()}; }

void GameAnalytics::PauseTimer(const std::string& name) {
  const auto found = timers_.find(name);
  // A paused timer has no open run, so a second pause adds nothing.
  if (found == timers_.end() || !found->second.runningSince) return;
  // Started at 10, paused at 14, resumed at 20 and stopped at 25.5, a timer counts 4 + 5.5 = 9.5
  // seconds, and StopTimer returns 9.
  found->second.countedSec += RealTime::Now() - *found->second.runningSince;
  found->second.runningSince.reset();
}

void GameAnalytics::ResumeTimer(const std::string& name) {
  const auto found = timers_.find(name);
  // Resuming a running timer would move its start forward and lose the time since.
  if (found == timers_.end() || found->second.runningSince) return;
  found->second.runningSince = RealTime::Now();
}

int64_t GameAnalytics::StopTimer(const std::string& name) {
  PauseTimer(name);
  // Takes the timer out of the map, so stopping it twice gives 0 the second time. The cast drops
  // the fraction.
  const auto timer = timers_.extract(name);
  return timer ? static_cast<int64_t>(timer.mapped().countedSec) : 0;
}

}  // namespace platform
