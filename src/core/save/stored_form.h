#pragma once

#include <array>
#include <climits>
#include <string_view>

#include "engine/base/record.h"

/// A saved number that only some values make sense for. A stored value beyond an end reads as
/// that end, and the damage is reported.
struct StoredNumber {
  std::string_view name;
  int least = 0;
  int most = INT_MAX;
};

/// What a saved record's `RECORD_FIELDS` leave unsaid. A record gives it as `kStoredForm`.
struct StoredForm {
  /// The members that say what the record is about. Any other may be missing.
  std::array<std::string_view, 3> identity{"key"};
  /// A member that is only a copy from the catalogue, so a bad value does not spoil the record.
  std::string_view copied;
  /// A text that is left out while it is empty.
  std::string_view optional;
  /// The numbers that the game keeps within a range.
  std::array<StoredNumber, 2> numbers{};
};
