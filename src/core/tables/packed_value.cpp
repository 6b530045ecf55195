/*
 * Splits a joined text at '-' and gives a value only when the count of parts is exact and each
 * typed part reads; the two furniture forms share one template and differ in the enum of their
 * middle part.
 */
#include "core/tables/packed_value.h"

#include "engine/base/strings.h"

namespace {

template <class Result, class Middle>
std::optional<Result> ParseInterior(std::string_view text) {
  const auto parts = Split(text, '-');
  if (parts.size() != 3) return std::nullopt;
  const auto facility = ParseEnum<FacilityType>(parts[0]);
  const auto middle = ParseEnum<Middle>(parts[1]);
  if (!facility || !middle) return std::nullopt;
  return Result{*facility, *middle, parts[2]};
}

}  // namespace

std::optional<KeyCount> KeyCount::Parse(std::string_view text) {
  const auto parts = Split(text, '-');
  // "a-b-5" makes three parts and gives none, so a key cannot hold '-' itself.
  const auto count = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
  if (!count) return std::nullopt;
  return KeyCount{parts[0], *count};
}

std::optional<InteriorAtPlace> InteriorAtPlace::Parse(std::string_view text) {
  return ParseInterior<InteriorAtPlace, InteriorPlaceType>(text);
}

std::optional<InteriorOfType> InteriorOfType::Parse(std::string_view text) {
  return ParseInterior<InteriorOfType, InteriorType>(text);
}
