/*
 * Converts text to base64 and back by way of UTF-16, low byte first whatever the machine's own
 * order. "A" becomes the bytes 41 00 and then "QQA=".
 */
#include "framework/core/extension_method.h"

#include "engine/base/base64.h"
#include "engine/base/strings.h"

namespace Quillbark::Core::ExtensionMethod {

std::string EncodeToBase64(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return EncodeBase64(bytes);
}

std::optional<std::string> DecodeFromBase64(std::string_view base64) {
  const auto bytes = DecodeBase64(base64);
  if (!bytes) return std::nullopt;
  // Unsigned, or a byte from 0x80 up could turn negative and spoil the other half of its unit.
  const auto byteAt = [&](size_t i) { return static_cast<unsigned char>((*bytes)[i]); };
  std::u16string units;
  for (size_t i = 0; i + 1 < bytes->size(); i += 2) {
    units += static_cast<char16_t>(byteAt(i) | byteAt(i + 1) << 8);
  }
  // A lone last byte becomes the replacement character.
  if (bytes->size() % 2 != 0) units += u'\uFFFD';
  return FromUtf16(units);
}

}  // namespace Quillbark::Core::ExtensionMethod
