#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, padded with "=". Bytes, not text: a caller that stores text picks its
/// encoding first.
std::string EncodeBase64(std::string_view bytes);
/// Skips white space; gives nothing for anything else that is not base64.
std::optional<std::string> DecodeBase64(std::string_view base64);
