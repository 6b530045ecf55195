#pragma once

#include <string>

#include "engine/scene/singleton.h"
#include "platform/journal.h"

namespace platform {

/// The app-analytics service: named events with ordered parameters. They go to the journal.
class AppAnalytics : public Singleton<AppAnalytics> {
 public:
  static constexpr const char* kService = "app_analytics";
  static constexpr const char* kAdImpressionEvent = "ad_impression";

  void LogEvent(std::string name, Parameters parameters = {}) {
    Journal::Instance().Record(kService, std::move(name), std::move(parameters));
  }
};

}  // namespace platform
