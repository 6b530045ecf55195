#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/singleton.h"

namespace platform {

/// The app's data folder. Files are named relative to it and cannot lie outside it.
class Profile : public Singleton<Profile> {
 public:
  Profile();

  /// Where a player's profile lives on this machine; empty when there is no such place.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& Folder() const { return folder_; }

  bool Exists(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  /// Replaces the file as a whole or not at all. A failure is logged.
  bool Write(std::string_view name, std::string_view bytes) const;
  void Remove(std::string_view name) const;

 private:
  std::optional<std::filesystem::path> PathOf(std::string_view name) const;

  std::filesystem::path folder_;
};

}  // namespace platform
