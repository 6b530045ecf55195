#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/record.h"
#include "engine/base/type_name.h"
#include "framework/util/collection_extensions.h"

/// Operations on text. Lengths and escapes count UTF-16 units, although texts are held as UTF-8.
/// Decoding a record is in json_decoding.h.
namespace Quillbark::Util::StringExtensions {

std::string Md5Sum(std::string_view strToEncrypt);
std::string EncodeToBase64(std::string_view txt);
/// Empty for anything that is not base64.
std::string DecodeFromBase64(std::string_view base64);

/// "hello_world" gives "HelloWorld".
std::string ConvertClassString(std::string_view inValue);
/// A longer text is cut, and ends in "...".
std::string Short(std::string_view o, int length = 7);
/// The text after a round trip through UTF-16, which replaces broken sequences.
std::string Unicode(std::string_view o);
/// Escapes everything but printable ASCII, as a backslash, "u" and four digits.
std::string UTF8(std::string_view str);
std::string Join(std::span<const std::string> list, std::string_view delemiter = ",");

/// A record's truth values, ints, floats, doubles and those of its texts that are not empty.
template <Record T>
Json EncodeToJsonClass(const T& o) {
  Json::Object members;
  o.VisitFields([&]<class Field>(std::string_view name, const Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
      if (!CollectionExtensions::IsNullOrEmpty(field)) members.emplace_back(name, field);
    } else if constexpr (std::is_same_v<Field, bool> || std::is_same_v<Field, int> ||
                         std::is_floating_point_v<Field>) {
      members.emplace_back(name, field);
    }
  });
  return members;
}

/// A record's type, then a "name:value" line for each field.
template <Record T>
std::string Obj2String(const T& o) {
  std::string dump = TypeName(typeid(T)) + '\n';
  o.VisitFields([&]<class Field>(std::string_view name, const Field& field) {
    if constexpr (fmt::is_formattable<Field>::value) {
      dump += fmt::format("{0}:{1}\n", name, field);
    } else {
      dump += fmt::format("{0}:{1}\n", name, TypeName(typeid(Field)));
    }
  });
  return dump;
}

}  // namespace Quillbark::Util::StringExtensions
