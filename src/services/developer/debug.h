#pragma once

#include <string>

#include "engine/scene/component.h"

/// Hides its node outside developer builds.
class ActiveDebug : public Component {
 private:
  void Awake() override;
};

/// A log that only developer builds write.
struct DebugLoader {
  static void Log(const std::string& text);
};
