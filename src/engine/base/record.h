#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"

/// Lists, inside a struct, the fields that map to JSON members of the same names, in order:
///
///     struct MenuState {
///       std::string key;
///       int lv = 1;
///       RECORD_FIELDS(key, lv);
///     };
///
/// `ToJson(record)` and `FromJson(json, record, error)` then work, also on lists of such records.
/// A trailing underscore is not part of a name. Overload those two for any other type.
#define RECORD_FIELDS(...)                                                                 \
  void VisitFields(auto&& visit_) { VisitNamed(visit_, #__VA_ARGS__, __VA_ARGS__); }       \
  void VisitFields(auto&& visit_) const { VisitNamed(visit_, #__VA_ARGS__, __VA_ARGS__); } \
  using IsRecord = void

template <class T>
concept Record = requires {
  typename T::IsRecord;
};

/// Removes the first name from a comma-separated list and returns it.
std::string_view TakeFieldName(std::string_view& names);

void VisitNamed(auto& visit, std::string_view names, auto&... fields) {
  (visit(TakeFieldName(names), fields), ...);
}

/// Where in a JSON value reading failed, and why.
struct JsonError {
  /// Such as "[3].price.value".
  std::string path;
  std::string reason;

  // These return false, for `return error.Expected(...)`.
  bool Expected(std::string_view kind, const Json& found);
  bool InMember(std::string_view name);
  bool InItem(size_t index);

  std::string Text() const;
};

// Reading gives false at the first value of the wrong kind. A member that is missing or null
// leaves its field as it was, and unknown members are ignored.
bool FromJson(const Json& json, bool& value, JsonError& error);
bool FromJson(const Json& json, int& value, JsonError& error);
bool FromJson(const Json& json, int64_t& value, JsonError& error);
bool FromJson(const Json& json, float& value, JsonError& error);
bool FromJson(const Json& json, double& value, JsonError& error);
bool FromJson(const Json& json, std::string& value, JsonError& error);
bool FromJson(const Json& json, Json& value, JsonError& error);
/// From [x, y].
bool FromJson(const Json& json, Vec2& value, JsonError& error);
/// From [x, y] or [x, y, z].
bool FromJson(const Json& json, Vec3& value, JsonError& error);
/// From [x, y, width, height].
bool FromJson(const Json& json, Rect& value, JsonError& error);
/// From "#RRGGBB" or "#RRGGBBAA".
bool FromJson(const Json& json, Color& value, JsonError& error);

template <NamedEnum E>
bool FromJson(const Json& json, E& value, JsonError& error) {
  const auto parsed = json.AsString() ? ParseEnum<E>(*json.AsString()) : std::nullopt;
  if (!parsed) return error.Expected("a known name", json);
  value = *parsed;
  return true;
}

template <class T>
bool FromJson(const Json& json, std::optional<T>& value, JsonError& error) {
  return FromJson(json, value.emplace(), error);
}

template <class T>
bool FromJson(const Json& json, std::vector<T>& values, JsonError& error) {
  if (!json.AsArray()) return error.Expected("a list", json);
  values.clear();
  for (const Json& item : *json.AsArray()) {
    T value{};
    if (!FromJson(item, value, error)) return error.InItem(values.size());
    values.push_back(std::move(value));
  }
  return true;
}

template <Record T>
bool FromJson(const Json& json, T& record, JsonError& error) {
  if (!json.AsObject()) return error.Expected("an object", json);
  bool good = true;
  record.VisitFields([&](std::string_view name, auto& field) {
    const Json& member = json[name];
    if (good && !member.IsNull() && !FromJson(member, field, error)) good = error.InMember(name);
  });
  return good;
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json::Object object;
    value.VisitFields([&](std::string_view name, const auto& field) {
      object.emplace_back(name, ToJson(field));
    });
    return object;
  } else if constexpr (NamedEnum<T>) {
    return NameOf(value);
  } else if constexpr (std::is_constructible_v<Json, T>) {
    return value;
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToJson(*value) : Json();
  } else {
    Json::Array array;
    for (const auto& item : value) array.push_back(ToJson(item));
    return array;
  }
}
