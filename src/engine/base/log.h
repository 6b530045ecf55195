#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string>
#include <type_traits>

#include "engine/base/named_enum.h"

NAMED_ENUM(LogType, Error, Assert, Warning, Log, Exception);

/// One line of the log, as its listeners get it.
struct LogMessage {
  LogType type = LogType::Log;
  std::string text;
  /// Names the call site, so it tells repeats of one fault from different faults.
  std::string stack;

  bool IsError() const { return type != LogType::Log && type != LogType::Warning; }
};

/// A checked format string that remembers where it was written.
template <class... Args>
struct LogPattern {
  consteval LogPattern(const char* pattern,
                       std::source_location site = std::source_location::current())
      : pattern(pattern), site(site) {}

  fmt::format_string<const Args&...> pattern;
  std::source_location site;
};

/// The log: `Log::Error("No picture {}", path)`. An error is a fault of the game or its data and
/// fails a test; what a player or the machine can cause is a warning. The filter and the message
/// event belong to the Runtime.
namespace Log {

void Write(LogType type, std::string text,
           std::source_location site = std::source_location::current());

template <class... Args>
void Info(LogPattern<std::type_identity_t<Args>...> format, const Args&... args) {
  Write(LogType::Log, fmt::format(format.pattern, args...), format.site);
}

template <class... Args>
void Warning(LogPattern<std::type_identity_t<Args>...> format, const Args&... args) {
  Write(LogType::Warning, fmt::format(format.pattern, args...), format.site);
}

template <class... Args>
void Error(LogPattern<std::type_identity_t<Args>...> format, const Args&... args) {
  Write(LogType::Error, fmt::format(format.pattern, args...), format.site);
}

}  // namespace Log
