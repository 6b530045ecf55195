#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A text as base64 of its little-endian UTF-16 bytes, the form of the framework's files.
namespace Quillbark::Core::ExtensionMethod {

std::string EncodeToBase64(std::string_view text);
/// None for what is not base64.
std::optional<std::string> DecodeFromBase64(std::string_view base64);

}  // namespace Quillbark::Core::ExtensionMethod
