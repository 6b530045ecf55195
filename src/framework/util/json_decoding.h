#pragma once

#include <string>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "framework/util/collection_extensions.h"

namespace Quillbark::Util::StringExtensions {

/// A text's own letters, any other value as it is written, and nothing for null.
inline std::string TextOf(const Json& json) {
  if (json.AsString()) return *json.AsString();
  return json.IsNull() ? "" : json.Dump();
}

/// A field of any other type keeps its value.
template <class Field>
void DecodeField(const std::string& text, Field& field) {
  using namespace CollectionExtensions;
  if constexpr (std::is_same_v<Field, bool>) {
    field = BoolValue(text, !text.empty());
  } else if constexpr (NamedEnum<Field>) {
    field = ParseEnum<Field>(text).value_or(static_cast<Field>(IntValue(text)));
  } else if constexpr (std::is_same_v<Field, int>) {
    field = IntValue(text);
  } else if constexpr (std::is_same_v<Field, int64_t>) {
    field = LongValue(text);
  } else if constexpr (std::is_same_v<Field, float>) {
    field = FloatValue(text);
  } else if constexpr (std::is_same_v<Field, std::string>) {
    field = text;
  }
}

/// Fills a record from a row of a spreadsheet, where every cell is a text. Unlike `FromJson` it
/// refuses no cell: one that is missing or makes no sense gives zero. False unless `row` is an
/// object.
template <Record T>
bool DecodeTo(const Json& row, T& object) {
  if (!row.AsObject()) {
    Log::Info("Not JsonClass!!!");
    return false;
  }
  object.VisitFields(
      [&](std::string_view name, auto& field) { DecodeField(TextOf(row[name]), field); });
  return true;
}

}  // namespace Quillbark::Util::StringExtensions
