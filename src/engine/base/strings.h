#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere. Nothing here depends on the process locale.

/// Keeps empty parts, so an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// These accept surrounding spaces and a sign, and give nothing for anything else or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string FormatArguments(std::string_view pattern, fmt::format_args arguments);

/// Fills the "{0}" places of a text that is only known at run time, such as a translation. A
/// pattern that does not fit its arguments is returned as it stands.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  return FormatArguments(pattern, fmt::make_format_args(arguments...));
}

// Broken sequences become U+FFFD.
std::u32string ToCodePoints(std::string_view utf8);
std::string FromCodePoints(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);
