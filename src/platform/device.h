#pragma once

#include <string>
#include <string_view>

#include "engine/base/named_enum.h"
#include "engine/scene/singleton.h"

namespace platform {

/// `chinese` is Chinese with no word on its script.
NAMED_ENUM(SystemLanguage, other, english, japanese, korean, thai, vietnamese, chinese,
           chinese_simplified, chinese_traditional);

enum class DeviceKind { desktop, android, ios };

/// Reads a locale ("ko_KR.UTF-8", "zh-Hant") or a value's own name ("korean").
SystemLanguage ParseSystemLanguage(std::string_view text);

/// The locale that the user chose for this machine, such as "ko_KR"; empty when unknown.
std::string PreferredLocale();

/// What the machine says about itself. A text is empty where it says nothing.
class Device : public Singleton<Device> {
 public:
  Device();

  DeviceKind kind = DeviceKind::desktop;
  SystemLanguage language;
  std::string name;
  std::string model;
  std::string operatingSystem;
};

}  // namespace platform
