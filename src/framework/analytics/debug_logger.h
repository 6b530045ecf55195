#pragma once

#include <string>
#include <string_view>

#include "framework/analytics/event_types.h"

/// The handlers' lines in a developer build's log, and the phrases that they share.
namespace Quillbark::Core::AnalyticsV2::DebugLogger {

void Log(std::string_view className, std::string_view funcName, std::string_view log);

std::string Failure(const std::string& placement, const ErrorInfo& error);
std::string Revenue(const std::string& adUnitId, const RevenuePaidInfo& info);

}  // namespace Quillbark::Core::AnalyticsV2::DebugLogger
