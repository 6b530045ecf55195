#pragma once

#include <optional>
#include <string>

#include "engine/base/named_enum.h"
#include "engine/scene/singleton.h"

namespace platform {

NAMED_ENUM(DependencyStatus, available, unavailable);

/// The crash reporter's log, kept in the journal.
class CrashLog : public Singleton<CrashLog> {
 public:
  static constexpr const char* kService = "crash_log";

  void Log(const std::string& text);
  void CheckAndFixDependencies(Callback<DependencyStatus> onChecked);

  /// How the check ends; with none it never answers. For tests.
  std::optional<DependencyStatus> scriptedStatus = DependencyStatus::available;
};

}  // namespace platform
