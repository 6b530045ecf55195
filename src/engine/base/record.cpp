/*
 * Reads JSON values into plain types and builds the message when one does not fit. Each overload
 * writes its target only once its checks have passed, so a failed read leaves that value as it
 * was. The failure starts in JsonError::Expected, and the callers above it add their member names
 * and indexes as they return false. The record and list templates in the header rest on these
 * overloads.
 */
#include "engine/base/record.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/strings.h"

namespace {

constexpr size_t kLongestQuote = 40;

/// Reads `least` to `most` numbers and pads them with zeros.
bool ReadNumbers(const Json& json, size_t least, size_t most, std::vector<float>& numbers,
                 JsonError& error) {
  if (!FromJson(json, numbers, error)) return false;
  // With 2 to 3 allowed, [1, 2] becomes 1, 2, 0, which is how a Vec3 gets its missing z.
  if (numbers.size() < least || numbers.size() > most) {
    return error.Expected(fmt::format("{} numbers", most), json);
  }
  numbers.resize(most);
  return true;
}

}  // namespace

std::string_view TakeFieldName(std::string_view& names) {
  const size_t comma = names.find(',');
  std::string_view name = Trim(names.substr(0, comma));
  // From "key, lv" this leaves " lv", whose space is trimmed on the next call. After the last name
  // there is no comma and the list becomes empty.
  names.remove_prefix(comma == names.npos ? names.size() : comma + 1);
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

bool JsonError::Expected(std::string_view kind, const Json& found) {
  // A new failure starts at its own value; the path grows only as the callers return.
  path.clear();
  // Cut short because the value found may be a whole list or object.
  reason = fmt::format("expected {}, found {}", kind, found.Dump().substr(0, kLongestQuote));
  return false;
}

bool JsonError::InMember(std::string_view name) {
  // Put in front, since the innermost caller reports first: ".value" becomes ".price.value", and
  // InItem(3) then makes it "[3].price.value".
  path = fmt::format(".{}{}", name, path);
  return false;
}

bool JsonError::InItem(size_t index) {
  path = fmt::format("[{}]{}", index, path);
  return false;
}

std::string JsonError::Text() const { return path.empty() ? reason : path + ": " + reason; }

bool FromJson(const Json& json, bool& value, JsonError& error) {
  if (!json.AsBool()) return error.Expected("true or false", json);
  value = *json.AsBool();
  return true;
}

bool FromJson(const Json& json, int& value, JsonError& error) {
  const auto whole = json.AsInt();
  // 3000000000 is whole but does not fit an int, so it is refused instead of being cut down.
  if (!whole || !std::in_range<int>(*whole)) return error.Expected("a 32-bit whole number", json);
  value = static_cast<int>(*whole);
  return true;
}

bool FromJson(const Json& json, int64_t& value, JsonError& error) {
  if (!json.AsInt()) return error.Expected("a whole number", json);
  value = *json.AsInt();
  return true;
}

bool FromJson(const Json& json, float& value, JsonError& error) {
  const auto number = json.AsNumber();
  // Checked as a double, before narrowing: 1e39 is beyond the largest float and is refused.
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
    return error.Expected("a number", json);
  }
  value = static_cast<float>(*number);
  return true;
}

bool FromJson(const Json& json, double& value, JsonError& error) {
  if (!json.AsNumber()) return error.Expected("a number", json);
  value = *json.AsNumber();
  return true;
}

bool FromJson(const Json& json, std::string& value, JsonError& error) {
  if (!json.AsString()) return error.Expected("a text", json);
  value = *json.AsString();
  return true;
}

// Keeps any value as it stands, for fields whose shape is settled later.
bool FromJson(const Json& json, Json& value, JsonError&) {
  value = json;
  return true;
}

bool FromJson(const Json& json, Vec2& value, JsonError& error) {
  std::vector<float> n;
  if (!ReadNumbers(json, 2, 2, n, error)) return false;
  value = {n[0], n[1]};
  return true;
}

bool FromJson(const Json& json, Vec3& value, JsonError& error) {
  std::vector<float> n;
  if (!ReadNumbers(json, 2, 3, n, error)) return false;
  value = {n[0], n[1], n[2]};
  return true;
}

bool FromJson(const Json& json, Rect& value, JsonError& error) {
  std::vector<float> n;
  if (!ReadNumbers(json, 4, 4, n, error)) return false;
  value = {n[0], n[1], n[2], n[3]};
  return true;
}

bool FromJson(const Json& json, Color& value, JsonError& error) {
  std::string text = json.AsString() ? *json.AsString() : "";
  // Seven characters are "#RRGGBB"; adding full alpha lets both forms go through the same reading.
  if (text.size() == 7) text += "FF";
  uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // The length is tested first, so the indexing stays in range. from_chars stops at the first
  // character that is not a hexadecimal digit, so stopping short of the end means a bad one.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
    return error.Expected("a colour like #RRGGBB", json);
  }
  // "#FF000080" reads as 0xFF000080: shifting by 8 leaves 0xFF0000 for the colour, and the low
  // byte gives an alpha of 128 / 255, about 0.5.
  value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
  return true;
}
