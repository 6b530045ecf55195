#include "app/lifecycle.h"

#include "app/game.h"
#include "engine/scene/runtime.h"
#include "platform/preferences.h"
#include "platform/services/notifications.h"

void StartApp() {
  // Both report on the time since the last run, so they should not wait for their first caller.
  platform::Preferences::Instance();
  platform::Notifications::Instance();
  LaunchGame();
}

void SetAppPaused(bool paused) {
  Runtime::Current().SetPaused(paused);
  platform::Preferences::Instance().Flush();
}

void QuitApp() {
  Runtime::Current().NotifyQuit();
  platform::Preferences::Instance().Flush();
}
