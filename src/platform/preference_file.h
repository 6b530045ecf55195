#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/preferences.h"

namespace platform {

/// The SQLite database behind Preferences, and its recovery: an unreadable database is set aside
/// and the copy made at the last good open takes its place.
class PreferenceFile {
 public:
  explicit PreferenceFile(const std::filesystem::path& folder);
  ~PreferenceFile();

  /// Opens the database and gives all that it holds.
  Preferences::Values Load();

  /// Writes the given keys of `values` in one transaction; a key that `values` lacks is deleted.
  /// Gives the reason when it fails.
  std::optional<std::string> Commit(const Preferences::Values& values,
                                    const std::set<std::string, std::less<>>& keys);

 private:
  class Database;

  static std::optional<Preferences::Values> ReadSnapshot(const std::filesystem::path& path);
  /// Puts a whole new database at `path`, in one step.
  static bool Replace(const std::filesystem::path& path, const Preferences::Values& values);

  Preferences::Values Recover(const std::string& reason);
  void StartFrom(const Preferences::Values& values);

  std::filesystem::path path_;
  std::filesystem::path lastGoodPath_;
  std::unique_ptr<Database> database_;
  bool writable_ = false;
  bool awaitsCreation_ = false;
};

}  // namespace platform
