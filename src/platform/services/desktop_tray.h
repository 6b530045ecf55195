#pragma once

#include <string>
#include <vector>

#include "engine/scene/singleton.h"

struct _NotifyNotification;

namespace platform {

/// The desktop's notification area. Where no daemon serves one, nothing shows.
class DesktopTray : public Singleton<DesktopTray> {
 public:
  DesktopTray();
  ~DesktopTray();

  void Show(const std::string& title, const std::string& text);
  void Clear();

 private:
  struct Release {
    void operator()(_NotifyNotification* notification) const;
  };

  std::vector<std::unique_ptr<_NotifyNotification, Release>> shown_;
};

}  // namespace platform
