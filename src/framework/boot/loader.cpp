/*
 * Drives the ready-made boot screen from the logos to the loading bar. Start picks the layout and
 * hands it to Load, which runs the two shared boot steps in turn, marks the boot done and removes
 * the screen. The splash is a separate, simpler path that leaves the boot flag alone.
 */
#include "framework/boot/loader.h"

#include "engine/base/random.h"
#include "engine/graphics/animator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "framework/boot/boot_steps.h"
#include "framework/core/build_setting.h"

namespace Quillbark::Core {
namespace {

constexpr float kEmptyGaugeWidth = 15;
constexpr float kSplashSec = 0.8f;
constexpr float kSplashFadeSec = 0.4f;

}  // namespace

bool Loader::IsDone() { return IsBootDone(); }

void Loader::Start() {
  // LoadModules changes the scene halfway through, and the routine on this node has to outlive
  // that.
  GetNode().SetParent(Scenes::PersistentRoot());
  const bool withPartner = static_cast<bool>(BuildSetting::PartnerLogo());
  _logoQuillbarkOnly._canvasGroup->SetActive(!withPartner);
  _logoWithParnter._canvasGroup->SetActive(withPartner);
  if (withPartner) {
    ShowPartnerLogo();
    StartRoutine(Load(_logoWithParnter._canvasGroup, {_logoWithParnter._quillbark._animator,
                                                      _logoWithParnter._partner._animator}));
  } else {
    StartRoutine(Load(_logoQuillbarkOnly._canvasGroup, {_logoQuillbarkOnly._quillbark._animator}));
  }
}

void Loader::ShowPartnerLogo() {
  const LogoInfo& partner = _logoWithParnter._partner;
  partner._mainLogo->SetSprite(BuildSetting::PartnerLogo()).SetNativeSize();
  for (Image* logo : partner._subLogos)
    logo->SetSprite(BuildSetting::PartnerLogo()).SetNativeSize();
}

void Loader::ShowBar() {
  _bar->SetActive(true);
  const int count = static_cast<int>(_loadingMessageSprites.size());
  // Without sprites nothing is drawn at random, and the message is hidden.
  const Sprite message = count > 0 ? _loadingMessageSprites[Random::Range(0, count)] : Sprite();
  _loadingMessage->SetActive(static_cast<bool>(message));
  _loadingMessage->SetSprite(message);
}

Routine Loader::Load(CanvasGroup* layout, std::vector<Animator*> animators) {
  const Callback<float> setAlpha = [layout](float alpha) { layout->alpha = alpha; };
  // The full width is read here, before setProgress(0) shrinks the gauge to 15. Read later, it
  // would be lost. From 15 to a full 415, a progress of 0.5 gives 215.
  const Callback<float> setProgress = [this, full = _loadingGauge->Size().x](float progress) {
    _loadingGauge->SetWidth(Lerp(kEmptyGaugeWidth, full, progress));
  };
  setAlpha(1);
  setProgress(0);
  co_await NextFrame();
  for (Animator* animator : animators) {
    if (animator) animator->SetTrigger("Logo");
  }
  co_await HoldAndFadeLogos(setAlpha);
  ShowBar();
  co_await LoadModules(setProgress);
  // Set before the node goes, since this routine runs on it.
  SetBootDone(true);
  GetNode().Destroy();
}

Routine SplashMgr::Run() {
  co_await Seconds(kSplashSec);
  TweenColor(*fadeImage, Color::Hex(0x000000), kSplashFadeSec);
  // The tween does not hold the routine up, so it waits out the same time before changing the
  // scene.
  co_await Seconds(kSplashFadeSec);
  Scenes::Load("Title");
}

}  // namespace Quillbark::Core
