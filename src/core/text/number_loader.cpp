#include "core/text/number_loader.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"

float NumberLoader::FloatParse(std::string_view text) {
  const std::optional<float> number = ParseFloat(ReplaceAll(text, ",", ""));
  if (!number) Log::Error("Not a number: \"{}\"", text);
  return number.value_or(0);
}

int NumberLoader::IntParse(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) Log::Error("Not a whole number: \"{}\"", text);
  return number.value_or(0);
}
