#pragma once

#include <string>

#include "engine/base/record.h"

class TableRow;

NAMED_ENUM(UnlockConditionType, follow, recipe, customer, rude, special, expert, interior, tutorial,
           active_function, match_game, lv, facility);

/// What the player must have reached or must own before something opens. The value is a number, a
/// key or the name of an enumeration value, as the kind asks; for `interior`, an `InteriorAtPlace`.
struct UnlockConditionData {
  UnlockConditionType conditionType{};
  std::string conditionValue;
  RECORD_FIELDS(conditionType, conditionValue);

  /// Always true without a value, and never for a value that names nothing.
  bool CheckUnlockCondition() const;
  /// The text that tells the player what is missing.
  std::string GetUnlockConditionInfo() const;
};

/// Reads a condition from two columns; without a type it always holds.
UnlockConditionData ReadConditionColumns(const TableRow& row,
                                         const char* type = "unlockConditionType",
                                         const char* value = "unlockConditionValue");
