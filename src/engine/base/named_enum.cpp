/*
 * Rebuilds the names and numbers of an enumeration from its source text, counting as the compiler
 * does.
 */
#include "engine/base/named_enum.h"

#include "engine/base/strings.h"

EnumTable::EnumTable(std::string_view declaration) {
  int value = -1;
  for (const std::string& item : Split(declaration, ',')) {
    const auto sides = Split(item, '=');
    std::string_view name = Trim(sides[0]);
    // Skipped before the count moves on, so an empty piece takes no number.
    if (name.empty()) continue;
    if (name.ends_with('_')) name.remove_suffix(1);
    // "bakery, garden = 3, default_" gives 0, 3 and 4.
    value = sides.size() > 1 ? ParseInt(sides[1]).value() : value + 1;
    entries_.push_back({std::string(name), value});
  }
}

std::string EnumTable::Name(int value) const {
  for (const Entry& entry : entries_) {
    // Where names share a value, the first declared wins.
    if (entry.value == value) return entry.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::Value(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}
