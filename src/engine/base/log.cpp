/*
 * Hands a message to the Runtime's sink, or to standard error without one, and then to the
 * listeners.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/scene/runtime.h"

void Log::Write(LogType type, std::string text, std::source_location site) {
  const LogMessage message{
      type, std::move(text),
      fmt::format("{} (at {}:{})", site.function_name(), site.file_name(), site.line())};
  Runtime* runtime = Runtime::Find();
  // A message filtered out here reaches neither the sink nor the listeners.
  if (runtime && runtime->logErrorsOnly && !message.IsError()) return;

  if (runtime && runtime->Options().logSink) {
    runtime->Options().logSink(message);
  } else {
    std::fputs(fmt::format("{}: {}\n", type, message.text).c_str(), stderr);
  }
  if (runtime) runtime->logged.Emit(message);
}
