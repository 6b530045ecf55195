/*
 * Runs the desktop program from start to quit. It gathers the Runtime's options, locks the profile
 * folder, opens the window and the sound device, then calls StartApp, the frame loop and QuitApp
 * in turn. Without a folder, the lock or a window it shows a message and fails; without a sound
 * device it carries on in silence.
 */
#include <cstdlib>
#include <random>

#include "app/lifecycle.h"
#include "core/settings/game_setting.h"
#include "engine/audio/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/window.h"
#include "platform/device.h"
#include "platform/frame_loop.h"
#include "platform/profile.h"
#include "platform/profile_lock.h"
#include "platform/services/gallery.h"
#include "platform/services/notifications.h"

namespace {

constexpr const char* kTitle = GameSetting::GameName;
constexpr const char* kIcon = "story/app_icon";

// The reason must read on from the title and have no full stop, as in "is already running", since
// both are added here.
int Refuse(const std::string& reason) {
  platform::ShowStartFailure(kTitle, fmt::format("{} {}.", kTitle, reason));
  return EXIT_FAILURE;
}

}  // namespace

int main() {
  RuntimeOptions options;
  options.profileFolder = platform::Profile::DefaultFolder();
  options.seed = std::random_device()();
  options.deviceLanguage = NameOf(platform::ParseSystemLanguage(platform::PreferredLocale()));
  options.developer = HAZELNUT_DEVELOPER;
  if (options.profileFolder.empty()) {
    return Refuse("cannot make a folder for its save; set XDG_DATA_HOME to one it may write to");
  }

  // Declared before the runtime and so destroyed after it, which keeps the folder locked through
  // the last flush in QuitApp.
  const platform::ProfileLock lock(options.profileFolder);
  if (lock.HeldByAnother()) return Refuse("is already running");

  Runtime runtime(std::move(options));
  std::string error;
  const std::unique_ptr<Window> window = Window::Open(kTitle, error);
  if (!window) return Refuse("needs a display to open its window: " + error);
  window->SetIcon(Sprite(kIcon));
  if (!Audio::Instance().OpenDevice()) Log::Info("There is no sound device: playing silently");
  platform::Notifications::Instance().showOnDesktop = true;
  platform::Gallery::Instance().folder = platform::Gallery::UserPicturesFolder();

  StartApp();
  platform::FrameLoop(*window, SetAppPaused).Run();
  QuitApp();
  return EXIT_SUCCESS;
}
