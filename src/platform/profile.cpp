/*
 * Maps names to files under one folder, which is taken from the runtime's options at construction.
 * Checking, reading, writing and removing all resolve the name through PathOf first; a refused
 * name reads as a missing file, fails the write and removes nothing.
 */
#include "platform/profile.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/scene/runtime.h"
#include "platform/files.h"

namespace platform {

namespace fs = std::filesystem;

Profile::Profile() : folder_(Runtime::Current().Options().profileFolder) {}

fs::path Profile::DefaultFolder() {
  char* text = SDL_GetPrefPath("Quillbark", "HazelnutLoft");
  // The path copies the text, so SDL's buffer can be freed next.
  const fs::path folder = text ? text : "";
  SDL_free(text);
  return folder;
}

bool Profile::Exists(std::string_view name) const {
  const std::optional<fs::path> path = PathOf(name);
  std::error_code ignored;
  return path && fs::exists(*path, ignored);
}

std::optional<std::string> Profile::Read(std::string_view name) const {
  const std::optional<fs::path> path = PathOf(name);
  return path ? ReadFile(*path) : std::nullopt;
}

bool Profile::Write(std::string_view name, std::string_view bytes) const {
  const std::optional<fs::path> path = PathOf(name);
  return path && WriteFile(*path, bytes);
}

void Profile::Remove(std::string_view name) const {
  std::error_code ignored;
  if (const std::optional<fs::path> path = PathOf(name)) fs::remove(*path, ignored);
}

std::optional<fs::path> Profile::PathOf(std::string_view name) const {
  // Normalising comes before the check: "a/../b" becomes "b" and passes, "a/../../b" becomes
  // "../b" and is refused. A leading slash is dropped.
  const fs::path relative = fs::path(name).relative_path().lexically_normal();
  if (relative.empty() || relative == "." || *relative.begin() == "..") {
    Log::Error("\"{}\" names no file of the profile", name);
    return std::nullopt;
  }
  return folder_ / relative;
}

}  // namespace platform
