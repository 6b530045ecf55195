#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/graphics/sprite.h"

/// The first row whose `field` equals `value`; null when there is none.
template <class Row, class Owner, class Field, class Value>
const Row* FindRow(const std::vector<Row>& rows, Field Owner::*field, const Value& value) {
  for (const Row& row : rows) {
    if (row.*field == value) return &row;
  }
  return nullptr;
}

/// Every row whose `field` equals `value`, in table order.
template <class Row, class Owner, class Field, class Value>
std::vector<const Row*> FindRows(const std::vector<Row>& rows, Field Owner::*field,
                                 const Value& value) {
  std::vector<const Row*> found;
  for (const Row& row : rows) {
    if (row.*field == value) found.push_back(&row);
  }
  return found;
}

/// The picture of a row that a lookup may not have found.
template <class Row>
Sprite ThumOf(const Row* row) {
  return row ? row->thum : Sprite();
}

/// Finds rows by their `key`. It points into the lists that it was given, which must not change.
template <class Row>
class RowIndex {
 public:
  template <class Rows>
  void Add(const Rows& rows) {
    for (const Row& row : rows) byKey.emplace(row.key, &row);
  }

  /// Null for a key that no row has.
  const Row* Find(const std::string& key) const {
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<std::string, const Row*> byKey;
};
