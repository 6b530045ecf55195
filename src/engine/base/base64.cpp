/*
 * Converts between bytes and base64 digits through a bit buffer: each byte brings in 8 bits and
 * each digit takes out 6, or the reverse.
 */
#include "engine/base/base64.h"

namespace {
constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string EncodeBase64(std::string_view bytes) {
  std::string base64;
  unsigned bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (count += 8; count >= 6; count -= 6) base64 += kDigits[bits >> (count - 6) & 63];
  }
  // Left-over bits are filled up with zeros. "M" is 77, or 01001101: 010011 gives "T", 01 becomes
  // 010000 and gives "Q", and padding makes it "TQ==".
  if (count > 0) base64 += kDigits[bits << (6 - count) & 63];
  while (base64.size() % 4 != 0) base64 += '=';
  return base64;
}

std::optional<std::string> DecodeBase64(std::string_view base64) {
  std::string digits(base64);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (digits.size() % 4 != 0) return std::nullopt;
  // Removes two at most; any other "=" is not a digit and fails below.
  for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();

  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char digit : digits) {
    const size_t value = kDigits.find(digit);
    if (value == kDigits.npos) return std::nullopt;
    bits = bits << 6 | static_cast<unsigned>(value);
    count += 6;
    if (count < 8) continue;
    count -= 8;
    bytes += static_cast<char>(bits >> count);
  }
  return bytes;
}
