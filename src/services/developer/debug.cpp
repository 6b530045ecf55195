/*
 * Shows a node or writes a log line only when IS_DEV() is true.
 */
#include "services/developer/debug.h"

#include "engine/base/log.h"
#include "framework/core/build_setting.h"

void ActiveDebug::Awake() { SetActive(BuildSetting::IS_DEV()); }

void DebugLoader::Log(const std::string& text) {
  if (BuildSetting::IS_DEV()) Log::Info("{}", text);
}
