/*
 * Cuts, trims and parses text, and converts it between UTF-8, UTF-16 and code points. The
 * conversions all pass through code points: ToUtf16 decodes with ToCodePoints, and FromUtf16 joins
 * surrogate pairs and leaves the encoding to FromCodePoints. Broken input is replaced on the way
 * and never stops a conversion.
 */
#include "engine/base/strings.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

// Clears the low ten bits, which carry the payload: 0xD83D becomes 0xD800.
bool IsHighSurrogate(char32_t c) { return (c & ~0x3FFu) == kHighSurrogates; }
bool IsLowSurrogate(char32_t c) { return (c & ~0x3FFu) == kLowSurrogates; }
bool IsCodePoint(char32_t c) { return c <= 0x10FFFF && !IsHighSurrogate(c) && !IsLowSurrogate(c); }

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
  // therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Stopping before the end means trailing characters, so "12px" gives nothing rather than 12.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

/// Removes one code point from the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only begin an overlong one, and
  // leads above 0xF4 would pass 0x10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the payload of the lead byte: five bits with one byte following, four with two, three
  // with three.
  char32_t code = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that does not fit stays in the text and is read as the next lead: E2 82 41 gives
    // U+FFFD, then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstPaired};
  // Refuses overlong forms, such as E0 80 80 for 0, and encoded surrogates, such as ED A0 80.
  return code >= kSmallest[following] && IsCodePoint(code) ? code : kReplacement;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (true) {
    const size_t end = text.find(separator);
    parts.emplace_back(text.substr(0, end));
    if (end == text.npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpaces);
  if (first == text.npos) return text.substr(0, 0);
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever without advancing. Inserted text is not searched again, so
  // "aaa" with "aa" replaced by "a" gives "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = Parse<float>(text);
  // from_chars also reads "inf" and "nan", which count as no number here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FormatArguments(std::string_view pattern, fmt::format_args arguments) {
  try {
    return fmt::vformat(pattern, arguments);
  } catch (const fmt::format_error&) {
    return std::string(pattern);
  }
}

std::u32string ToCodePoints(std::string_view utf8) {
  std::u32string codePoints;
  while (!utf8.empty()) codePoints += TakeCodePoint(utf8);
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string utf8;
  for (char32_t code : codePoints) {
    if (!IsCodePoint(code)) code = kReplacement;
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPaired ? 2 : 3;
    // The lead byte takes the topmost bits, and the loop adds six at a time: U+20AC has two bytes
    // following and becomes E2 82 AC.
    utf8 += static_cast<char>(kLeadBits[following] | code >> 6 * following);
    while (following-- > 0) utf8 += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return utf8;
}

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string utf16;
  for (const char32_t code : ToCodePoints(utf8)) {
    if (code < kFirstPaired) {
      utf16 += static_cast<char16_t>(code);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D and lower ten DE00. The low
      // half needs no subtraction, since 0x10000 has no bits there.
      utf16 += static_cast<char16_t>(kHighSurrogates + ((code - kFirstPaired) >> 10));
      utf16 += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
    }
  }
  return utf16;
}

std::string FromUtf16(std::u16string_view utf16) {
  std::u32string codePoints;
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t code = utf16[i];
    // A surrogate without its partner goes on as it is, and FromCodePoints turns it into U+FFFD.
    if (IsHighSurrogate(code) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      code = kFirstPaired + ((code & 0x3FF) << 10 | (utf16[++i] & 0x3FF));
    }
    codePoints += code;
  }
  return FromCodePoints(codePoints);
}
