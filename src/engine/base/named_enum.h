#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
 public:
  struct Entry {
    std::string name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  const std::vector<Entry>& Entries() const { return entries_; }
  /// The number itself for a value without a name.
  std::string Name(int value) const;
  std::optional<int> Value(std::string_view name) const;

 private:
  std::vector<Entry> entries_;
};

/// Declares, at namespace scope, an `enum class` whose values know their names:
///
///     NAMED_ENUM(AreaType, bakery, garden = 3, default_);
///
/// Explicit values must be decimal numbers. A trailing underscore, which gets a name past the
/// C++ keywords, is not part of the name. Such a value formats as its name and is stored by it.
#define NAMED_ENUM(Type, ...)                   \
  enum class Type;                              \
  inline const EnumTable& EnumTableOf(Type) {   \
    static const EnumTable table(#__VA_ARGS__); \
    return table;                               \
  }                                             \
  enum class Type { __VA_ARGS__ }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumTableOf(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
  return EnumTableOf(value).Name(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = EnumTableOf(E{}).Value(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every value, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : EnumTableOf(E{}).Entries())
    values.push_back(static_cast<E>(entry.value));
  return values;
}

template <NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<fmt::string_view>::format(NameOf(value), context);
  }
};
