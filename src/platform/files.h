#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Writes beside `path` and renames, so a kill leaves the old content or the new, never a mix.
/// Makes missing folders. A failure is logged.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// The same, leaving a failure to the caller.
std::error_code TryWriteFile(const std::filesystem::path& path, std::string_view bytes);

/// A fresh folder that is removed, with all in it, when this object dies.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace platform
