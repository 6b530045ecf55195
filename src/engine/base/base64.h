#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string EncodeBase64(std::string_view bytes);
/// Skips white space; gives nothing for anything else that is not base64.
std::optional<std::string> DecodeBase64(std::string_view base64);
