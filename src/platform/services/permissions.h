#pragma once

#include <set>
#include <string>

#include "engine/scene/singleton.h"

namespace platform {

/// What the user allows the app to do. The desktop allows everything without asking.
class Permissions : public Singleton<Permissions> {
 public:
  static constexpr const char* kService = "permissions";

  bool IsGranted(const std::string& permission) const {
    return !scriptedMissing.contains(permission);
  }
  /// Gives no answer: look again once the app has the focus back.
  void Request(const std::string& permission);
  /// Opens this app's page in the system settings, where a refusal can be undone.
  void OpenAppSettings();

  // For tests: what is not granted yet, and how the user answers a request.
  std::set<std::string> scriptedMissing;
  bool scriptedRefusal = false;
};

}  // namespace platform
