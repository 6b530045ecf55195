#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "framework/analytics/analytics_sender.h"

// What game code needs to report an event.
using Quillbark::Core::AnalyticsV2::AnalyticsSender;
using Quillbark::Core::AnalyticsV2::EFunnelAction;
using Quillbark::Core::AnalyticsV2::EFunnelCategory;
using Quillbark::Core::AnalyticsV2::ErrorInfo;

/// The game's older event log. It has no back end at present, so its events go nowhere.
namespace AnalyticsHelper {

using Param = std::pair<std::string, std::string>;

inline void EventLog(const std::string& /*eventName*/, std::initializer_list<Param> = {}) {}
inline void EventLog(const std::string& /*eventName*/, const std::map<std::string, std::string>&) {}

/// The parameter that nearly every event carries: the player's login-day count.
Param Retention();

}  // namespace AnalyticsHelper

/// Reports a step of the new player's way into the game.
void SendTutorialFunnel(EFunnelAction action, const std::string& step);
