#include "framework/util/string_extensions.h"

#include <algorithm>

#include "engine/base/md5.h"
#include "engine/base/strings.h"
#include "engine/text/letter_case.h"
#include "framework/core/extension_method.h"

namespace Quillbark::Util::StringExtensions {

std::string Md5Sum(std::string_view strToEncrypt) { return Md5Hex(strToEncrypt); }

std::string EncodeToBase64(std::string_view txt) {
  return Core::ExtensionMethod::EncodeToBase64(txt);
}

std::string DecodeFromBase64(std::string_view base64) {
  return Core::ExtensionMethod::DecodeFromBase64(base64).value_or("");
}

std::string ConvertClassString(std::string_view inValue) {
  const std::u32string letters = ToCodePoints(inValue);
  std::u32string converted;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (i > 0 && letters[i] == '_') continue;
    const bool startsWord = i == 0 || letters[i - 1] == '_';
    converted += startsWord ? ToUpperCase(letters[i]) : letters[i];
  }
  return FromCodePoints(converted);
}

std::string Short(std::string_view o, int length) {
  const std::u16string units = ToUtf16(o);
  const size_t kept = std::max(length, 0);
  return units.size() > kept ? FromUtf16(units.substr(0, kept)) + "..." : std::string(o);
}

std::string Unicode(std::string_view o) { return FromUtf16(ToUtf16(o)); }

std::string UTF8(std::string_view str) {
  std::string escaped;
  for (const char16_t unit : ToUtf16(str)) {
    if (unit >= ' ' && unit <= '~') {
      escaped += static_cast<char>(unit);
    } else {
      escaped += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
    }
  }
  return escaped;
}

std::string Join(std::span<const std::string> list, std::string_view delemiter) {
  return fmt::to_string(fmt::join(list, delemiter));
}

}  // namespace Quillbark::Util::StringExtensions
