/*
 * Replaces files whole and hands out throwaway folders. A write goes to a draft, which is renamed
 * over the target only once it has been flushed and synced without an error. TemporaryFolder owns
 * its directory from constructor to destructor.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "engine/base/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteThrough(const fs::path& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return LastError();
  const bool written =
      (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) &&
      std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // errno is read before fclose, which may overwrite it.
  const std::error_code error = written ? std::error_code() : LastError();
  std::fclose(file);
  return error;
}

}  // namespace

std::error_code TryWriteFile(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;
  // A folder that cannot be made shows up as the draft's fopen error.
  fs::create_directories(path.parent_path(), ignored);
  const fs::path draft = fs::path(path) += ".tmp";
  std::error_code error = WriteThrough(draft, bytes);
  if (!error) fs::rename(draft, path, error);
  if (error) fs::remove(draft, ignored);
  return error;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
  const std::error_code error = TryWriteFile(path, bytes);
  if (error) Log::Error("{} could not be written: {}", path.string(), error.message());
  return !error;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "hazelnut-loft-XXXXXX").string();
  // mkdtemp replaces the six X's in the buffer itself, so the pattern afterwards holds the real
  // name.
  if (!mkdtemp(pattern.data())) throw std::system_error(LastError(), pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace platform
