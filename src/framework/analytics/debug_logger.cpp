/*
 * Builds the text of the analytics handlers' log lines and writes it only in a developer build, so
 * callers may log without testing the build first.
 */
#include "framework/analytics/debug_logger.h"

#include "engine/base/log.h"
#include "framework/core/build_setting.h"

namespace Quillbark::Core::AnalyticsV2::DebugLogger {

void Log(std::string_view className, std::string_view funcName, std::string_view log) {
  // The test comes after the caller has built `log`, so phrases such as `Failure` are formatted in
  // every build.
  if (!BuildSetting::IS_DEV()) return;
  ::Log::Info("<color=#88ff55>[<b>AnalyticsV2</b>.{}.{}]</color> {}", className, funcName, log);
}

std::string Failure(const std::string& placement, const ErrorInfo& error) {
  return fmt::format("placement: {},  {}:{}:{}", placement, error.ErrorCode, error.ErrorFromType,
                     error.ErrorStr);
}

std::string Revenue(const std::string& adUnitId, const RevenuePaidInfo& info) {
  return fmt::format("adUnitId: {},  revenue: {},  networkName: {},  adUnitId: {},  placement: {}",
                     adUnitId, info.Revenue, info.NetworkName, info.AdUnitId, info.Placement);
}

}  // namespace Quillbark::Core::AnalyticsV2::DebugLogger
