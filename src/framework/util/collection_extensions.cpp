/*
 * Turns text into bools, numbers and lists, with a fallback in place of an error. The scalar
 * functions trim the text and parse it as one value. The list functions split it and run the
 * matching scalar function on each piece that is not empty, with zero or false as the fallback.
 * Only float and double accept grouping commas.
 */
#include "framework/util/collection_extensions.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/base/strings.h"

namespace Quillbark::Util::CollectionExtensions {
namespace {

// Only the text is folded to lower case, and only for A to Z, so the word must be given in lower
// case. " TRUE " matches "true".
bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(Trim(text), lowerCaseWord, {}, lower);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no leading plus, so one is removed. "+-5" keeps its plus and fails, where
  // dropping it would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  // Minus zero is the one negative number that an unsigned type holds.
  if (std::is_unsigned_v<Number> && text.starts_with('-') &&
      text.find_first_not_of('0', 1) == text.npos) {
    // "-00" goes on as "00" and gives 0. "-5" keeps its sign and is rejected, and a lone "-"
    // becomes empty and fails as well.
    text.remove_prefix(1);
  }
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Both tests are needed: "300" is out of range for a uint8_t, while "12a" yields 12 but stops
  // before the end.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

template <class Number>
std::optional<Number> ParseGrouped(std::string_view text) {
  // Commas are dropped wherever they stand, so "1,234.5" gives 1234.5 and "1,2" gives 12.
  return ParseNumber<Number>(ReplaceAll(text, ",", ""));
}

template <class Value>
std::vector<Value> ListOf(Value (*parse)(std::string_view, Value), std::string_view text,
                          char separator) {
  // The split comes before the parsing, so at a comma separator "1,000" gives the two floats 1 and
  // 0, not 1000.
  return ToList(
      text, [parse](std::string_view piece) { return parse(piece, Value{}); }, separator);
}

}  // namespace

bool BoolValue(std::string_view text, bool fallback) {
  // The fallback decides for any other word: "maybe" is true with a true fallback, and false
  // otherwise.
  return IsWord(text, "true") || (fallback && !IsWord(text, "false"));
}

float FloatValue(std::string_view text, float fallback) {
  return ParseGrouped<float>(text).value_or(fallback);
}

double DoubleValue(std::string_view text, double fallback) {
  return ParseGrouped<double>(text).value_or(fallback);
}

int8_t SbyteValue(std::string_view text, int8_t fallback) {
  // from_chars reads int8_t as a number, not a character, so "7" gives 7.
  return ParseNumber<int8_t>(text).value_or(fallback);
}

int16_t ShortValue(std::string_view text, int16_t fallback) {
  return ParseNumber<int16_t>(text).value_or(fallback);
}

int32_t IntValue(std::string_view text, int32_t fallback) {
  // "1,000" and "2147483648", one past the largest int32_t, both give the fallback.
  // DataBase::Parse depends on the default of 0, since it indexes only ids above zero.
  return ParseNumber<int32_t>(text).value_or(fallback);
}

int64_t LongValue(std::string_view text, int64_t fallback) {
  return ParseNumber<int64_t>(text).value_or(fallback);
}

uint8_t ByteValue(std::string_view text, uint8_t fallback) {
  return ParseNumber<uint8_t>(text).value_or(fallback);
}

uint16_t UshortValue(std::string_view text, uint16_t fallback) {
  return ParseNumber<uint16_t>(text).value_or(fallback);
}

uint32_t UintValue(std::string_view text, uint32_t fallback) {
  return ParseNumber<uint32_t>(text).value_or(fallback);
}

uint64_t UlongValue(std::string_view text, uint64_t fallback) {
  return ParseNumber<uint64_t>(text).value_or(fallback);
}

bool IsNullOrEmpty(std::string_view text) { return text.empty() || text == "null"; }

std::vector<std::string> ToStringList(std::string_view text, char separator) {
  // A whole text of "null" gives an empty list, but a "null" among other pieces is kept here.
  if (separator == '\0' || IsNullOrEmpty(text)) return {};
  return Split(text, separator);
}

std::vector<bool> ToBoolList(std::string_view text, char separator) {
  return ListOf(BoolValue, text, separator);
}

std::vector<float> ToFloatList(std::string_view text, char separator) {
  return ListOf(FloatValue, text, separator);
}

std::vector<double> ToDoubleList(std::string_view text, char separator) {
  return ListOf(DoubleValue, text, separator);
}

std::vector<int8_t> ToSbyteList(std::string_view text, char separator) {
  return ListOf(SbyteValue, text, separator);
}

std::vector<int16_t> ToShortList(std::string_view text, char separator) {
  return ListOf(ShortValue, text, separator);
}

std::vector<int32_t> ToIntList(std::string_view text, char separator) {
  // "1,null,x,3" gives 1, 0 and 3: the "null" piece is dropped, while "x" stays as 0.
  return ListOf(IntValue, text, separator);
}

std::vector<int64_t> ToLongList(std::string_view text, char separator) {
  return ListOf(LongValue, text, separator);
}

std::vector<uint8_t> ToByteList(std::string_view text, char separator) {
  return ListOf(ByteValue, text, separator);
}

std::vector<uint16_t> ToUshortList(std::string_view text, char separator) {
  return ListOf(UshortValue, text, separator);
}

std::vector<uint32_t> ToUintList(std::string_view text, char separator) {
  return ListOf(UintValue, text, separator);
}

std::vector<uint64_t> ToUlongList(std::string_view text, char separator) {
  return ListOf(UlongValue, text, separator);
}

}  // namespace Quillbark::Util::CollectionExtensions
