#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

/// The shipped files, by resource path: the file's place under data/ without its ending, such as
/// "Json/TextData". A missing or malformed resource is a logged error that names the path.
namespace Resources {

/// Holds data/ and assets/: beside the program in a build tree, under share/ once installed.
std::filesystem::path Root();

bool HasText(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);
std::optional<Json> LoadJson(std::string_view path);

}  // namespace Resources

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
