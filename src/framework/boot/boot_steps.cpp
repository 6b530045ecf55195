/*
 * Runs the timed halves of a boot and keeps the flag that says it is over. The routines know
 * nothing of the screen: they report alpha and progress through callbacks, and the caller sets the
 * flag afterwards.
 */
#include "framework/boot/boot_steps.h"

#include <algorithm>

#include "engine/base/clocks.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/ui/event_system.h"
#include "framework/ads/ad_manager.h"
#include "framework/boot/loader.h"
#include "framework/core/app.h"

namespace Quillbark::Core {
namespace {

constexpr float kLogoHoldSec = 1;
constexpr float kLogoFadeSec = 1;
constexpr float kModulesSec = 5;
constexpr float kHurry = 5;

struct Boot : Singleton<Boot> {
  bool isDone = false;
};

}  // namespace

bool IsBootDone() { return Boot::Instance().isDone; }

void SetBootDone(bool done) { Boot::Instance().isDone = done; }

Routine HoldAndFadeLogos(Callback<float> setAlpha) {
  co_await Seconds(kLogoHoldSec);
  for (float left = kLogoFadeSec; left >= 0; left -= GameTime::Delta()) {
    setAlpha(left / kLogoFadeSec);
    co_await NextFrame();
  }
  // The loop can step past zero: with frames of 0.4 s it sets 1, 0.6 and 0.2, then ends.
  setAlpha(0);
}

Routine LoadModules(Callback<float> setProgress) {
  float timer = 0;
  const auto advance = [&](float speed) {
    timer += speed * GameTime::Delta();
    setProgress(std::min(timer / kModulesSec, 1.0f));
  };

  while (!App::IsInitialized()) {
    advance(1);
    co_await NextFrame();
  }
  // The block ends with the boot scene.
  Scenes::Root().AddChild("InputBlock").Add<UiInputBlock>();
  Scenes::Load(Loader::NextSceneIdx);

  // The timer already holds the wait for the App, so a slow start leaves less time for the ad, or
  // none.
  while (!Ads::AdManager::IsInterstitialReady() && timer < kModulesSec) {
    advance(1);
    co_await NextFrame();
  }
  // With the timer at 2, the last 3 seconds pass in 0.6.
  while (timer < kModulesSec) {
    advance(kHurry);
    co_await NextFrame();
  }
  setProgress(1);
}

}  // namespace Quillbark::Core
