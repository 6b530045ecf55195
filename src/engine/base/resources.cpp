/*
 * Finds the shipped data texts and hands them out raw or parsed. LoadJson goes through LoadText,
 * and LoadText and HasText share FindText, so the three agree on what exists. A replacement in the
 * running Runtime's options wins over a file, and HasText is the one that logs nothing for a
 * missing text.
 */
#include "engine/base/resources.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/scene/runtime.h"

namespace fs = std::filesystem;

namespace {

// With the program at /usr/bin/x and no /usr/bin/data, the result is /usr/share/hazelnut-loft.
fs::path FindRoot() {
  std::error_code ignored;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  if (fs::exists(programFolder / "data", ignored)) return programFolder;
  return programFolder.parent_path() / "share" / "hazelnut-loft";
}

std::optional<std::string> FindText(std::string_view path) {
  if (const Runtime* runtime = Runtime::Find()) {
    const auto& replaced = runtime->Options().replacedResources;
    if (const auto found = replaced.find(path); found != replaced.end()) return found->second;
  }
  for (const char* ending : {".json", ".txt"}) {
    // `/` binds tighter than `+=`, so the ending is glued to the finished path: "Json/TextData"
    // tries data/Json/TextData.json, then data/Json/TextData.txt.
    if (auto text = ReadFile(Resources::Root() / "data" / path += ending)) return text;
  }
  return std::nullopt;
}

}  // namespace

fs::path Resources::Root() {
  static const fs::path root = FindRoot();
  return root;
}

bool Resources::HasText(std::string_view path) { return FindText(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto text = FindText(path);
  if (!text) Log::Error("Missing resource {}", path);
  return text;
}

std::optional<Json> Resources::LoadJson(std::string_view path) {
  const auto text = LoadText(path);
  if (!text) return std::nullopt;
  std::string error;
  auto json = Json::Parse(*text, &error);
  if (!json) Log::Error("Malformed resource {}: {}", path, error);
  return json;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code ignored;
  std::ifstream stream(file, std::ios::binary);
  // On Linux a directory opens like a file, so the stream's state alone does not rule it out.
  if (!stream || fs::is_directory(file, ignored)) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}
