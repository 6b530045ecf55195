/*
 * Journals log lines and posts a preset status as the dependency check's answer.
 */
#include "platform/services/crash_log.h"

#include "engine/scene/runtime.h"
#include "platform/journal.h"

namespace platform {

void CrashLog::Log(const std::string& text) {
  Journal::Instance().Record(kService, "log", {{"text", text}});
}

void CrashLog::CheckAndFixDependencies(Callback<DependencyStatus> onChecked) {
  if (!scriptedStatus) return;
  // The status is copied now; changing scriptedStatus later leaves this answer alone.
  Runtime::Current().Post(std::bind_front(std::move(onChecked), *scriptedStatus));
}

}  // namespace platform
