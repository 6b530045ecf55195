#include "core/text/decimal_text.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/saturate.h"

namespace {

std::string InDeviceCulture(std::string text) {
  std::ranges::replace(text, '.', DecimalSeparator(platform::Device::Instance().language));
  return text;
}

}  // namespace

std::string DecimalText(float value) { return InDeviceCulture(fmt::format("{}", value)); }

std::string DecimalText(double value) { return InDeviceCulture(fmt::format("{:.15g}", value)); }

std::string TenthsText(float value) {
  return DecimalText(static_cast<float>(RoundToInt(value * 10)) / 10);
}

char DecimalSeparator(platform::SystemLanguage culture) {
  // Of the cultures that the game speaks, only Vietnamese (vi-VN) writes a decimal comma; English,
  // Korean, Japanese, Thai and both scripts of Chinese write a point. A device in a culture that
  // the game does not know is read as the invariant culture, which writes a point.
  return culture == platform::SystemLanguage::vietnamese ? ',' : '.';
}
