#pragma once

#include <gmock/gmock.h>

#include "core/player/user.h"
#include "core/save/save_loader.h"
#include "engine/base/clocks.h"
#include "support/game_test.h"

/// The saved state without any scene, as the title screen has it.
class PlayerTest : public GameTest {
 protected:
  /// Kills the app and loads the player again, this many days later.
  void Load(double daysLater = 0) {
    Restart();
    DeviceClock::Set(DeviceClock::Now().AddDays(daysLater));
    User::Instance().InitUser();
  }

  /// From the next `Load` on.
  void UseTable(const std::string& name, const std::string& json) {
    Options().replacedResources["Json/" + name] = json;
  }

  static void SkipSeconds(double seconds) {
    DeviceClock::Set(DeviceClock::Now().AddSeconds(seconds));
  }
  static SaveLoader& Store() { return SaveLoader::Instance(); }
  static UserData& Data() { return User::Instance().userData; }
};
