#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files in the profile folder. Name and content may each be encoded as base64 of their
/// UTF-16 bytes, which keeps out the curious and nobody else. Failures are logged, never passed on.
namespace Quillbark::Core::FileSaveUtil {

void Save(std::string_view fileName, std::string_view text, bool useEncodeFileName,
          bool useEncodeData);
/// Empty for a missing or unreadable file.
std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData);

void SaveBytes(std::string_view fileName, std::optional<std::string_view> bytes,
               bool useEncodeFileName);
std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName);

}  // namespace Quillbark::Core::FileSaveUtil
