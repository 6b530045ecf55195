/*
 * Reads numbers from data texts, with each check using the same parser as its reading method, so a
 * text passes exactly when reading it would log nothing.
 */
#include "core/text/number_loader.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace {

std::optional<float> ReadFloat(std::string_view text) {
  // Commas go wherever they stand, so "1,5" reads as 15.
  return ParseFloat(ReplaceAll(text, ",", ""));
}

}  // namespace

float NumberLoader::FloatParse(std::string_view text) {
  const std::optional<float> number = ReadFloat(text);
  if (!number) Log::Error("Not a number: \"{}\"", text);
  return number.value_or(0);
}

int NumberLoader::IntParse(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) Log::Error("Not a whole number: \"{}\"", text);
  return number.value_or(0);
}

bool NumberLoader::IsFloat(std::string_view text) { return ReadFloat(text).has_value(); }

bool NumberLoader::IsInt(std::string_view text) { return ParseInt(text).has_value(); }
