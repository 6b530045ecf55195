#pragma once

#include <filesystem>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/singleton.h"

namespace platform {

/// The device's photo albums: on the desktop, a folder for each.
class Gallery : public Singleton<Gallery> {
 public:
  static constexpr const char* kService = "gallery";

  Gallery();

  /// Where this machine's user keeps pictures.
  static std::filesystem::path UserPicturesFolder();

  /// Answers whether the file is there, and with its path if so.
  void Save(const std::string& bytes, const std::string& album, const std::string& fileName,
            Callback<bool, const std::string&> onSaved);

  /// Holds the albums. It lies in the profile until a program chooses another.
  std::filesystem::path folder;
};

}  // namespace platform
