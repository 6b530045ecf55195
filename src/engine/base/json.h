#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A JSON value whose objects keep their members in order. It is a light front for the JSON
/// library, which is too slow to compile in every file. For records see record.h.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  /// Written with the fewest digits that read back as the same float.
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(Array value);
  Json(Object value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Gives nothing for a malformed text, and then the reason in `error`.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// On one line, without spaces.
  std::string Dump() const;

  // Each gives nothing when the value is of another kind.
  bool IsNull() const;
  std::optional<bool> AsBool() const;
  std::optional<int64_t> AsInt() const;
  /// Whole numbers too.
  std::optional<double> AsNumber() const;
  const std::string* AsString() const;
  const Array* AsArray() const;
  const Object* AsObject() const;

  /// The member of an object, or null.
  const Json* Find(std::string_view name) const;
  /// The member of an object, or a null value, so that lookups chain.
  const Json& operator[](std::string_view name) const;
  /// Replaces or appends a member. Any other kind of value first becomes an empty object.
  Json& Set(std::string_view name, Json value);

  bool operator==(const Json& other) const;

 private:
  std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value_;
};
