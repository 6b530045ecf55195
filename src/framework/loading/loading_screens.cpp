/*
 * Drives the two loading screens: a full one that fades and a partial one that appears at once.
 * Show and Hide of the full screen both go through SetFullVisible, which ends the running fade,
 * tells its waiting caller and starts a new Fade. The flags hold what was asked for last, not what
 * is on screen yet, and fadesAsked_ lets a request see that a callback has overtaken it.
 */
#include "framework/loading/loading_screens.h"

#include "engine/base/clocks.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/routines/behaviour_extensions.h"

namespace Quillbark::Util {

void SimpleLoadingView::Init(SimpleLoadingSettings settings) {
  _settings = std::move(settings);
  const auto& full = _settings._fullOfScreen;
  _fullOfScreen.CanvasGroup->alpha = 0;
  _fullOfScreen.Thumbnail->SetActive(full && full->Thumbnail);
  if (full) {
    _fullOfScreen.Thumbnail->SetSprite(full->Thumbnail);
    _fullOfScreen.Dimd->color = full->DimdColor;
  }
  _fullOfScreen.Self->SetActive(false);

  if (const auto& parts = _settings._partsOfScreen) {
    _partsOfScreen.Dimd->color = parts->DimdColor;
    if (parts->LoadingIcon) _partsOfScreen.Thumbnail->SetSprite(parts->LoadingIcon);
  }
  _partsOfScreen.Self->SetActive(false);
}

void SimpleLoadingView::ShowFullOfScreen(Action doneCallback) {
  HidePartsOfScreen();
  SetFullVisible(true, std::move(doneCallback));
}

void SimpleLoadingView::HideFullOfScreen(Action doneCallback) {
  SetFullVisible(false, std::move(doneCallback));
}

void SimpleLoadingView::SetFullVisible(bool visible, Action doneCallback) {
  // Repeating the current state calls back at once, even while that fade still runs.
  if (std::exchange(fullVisible_, visible) == visible) return doneCallback();
  const unsigned request = ++fadesAsked_;
  _coFullOfScreen.Stop();
  // The stopped fade will not reach its own callback, so its caller is told here.
  _doneCallback_fullOfScreen.Take()();
  // That callback may have asked for a fade of its own, which cuts this one short in turn.
  if (request != fadesAsked_) return doneCallback();

  _doneCallback_fullOfScreen = std::move(doneCallback);
  const FullOfScreen info = _settings._fullOfScreen.value_or(FullOfScreen());
  BehaviourExtensions::SwapCoroutine(
      *this, _coFullOfScreen, Fade(visible, visible ? info.Duration_show : info.Duration_hide));
}

Routine SimpleLoadingView::Fade(bool show, float duration) {
  if (show) _fullOfScreen.Self->SetActive(true);
  CanvasGroup& group = *_fullOfScreen.CanvasGroup;
  // Starting from the present alpha lets a fade that was cut short turn back without a jump.
  const float begin = group.alpha;
  const float target = show ? 1 : 0;
  for (float timer = 0; timer < duration; timer += GameTime::Delta()) {
    group.alpha = Lerp(begin, target, timer / duration);
    co_await NextFrame();
  }
  group.alpha = target;
  // The handle is dropped before the callback, which may ask for another fade; SetFullVisible
  // would then stop this routine while it is still running.
  _coFullOfScreen = {};
  if (!show) _fullOfScreen.Self->SetActive(false);
  _doneCallback_fullOfScreen.Take()();
}

void SimpleLoadingView::ShowPartsOfScreen() {
  if (fullVisible_ || partsVisible_) return;
  partsVisible_ = true;
  _partsOfScreen.Self->SetActive(true);
  _partsOfScreen.Thumbnail->GetNode().SetScale(1).SetAngle(0);
  const auto& parts = _settings._partsOfScreen;
  if (parts && parts->DirectingStyle == EPartsOfScreenIconDirectingStyle::Rotation) {
    _coPartsOfScreen = StartRoutine(SpinIcon(parts->DirectingSpeed));
  }
}

Routine SimpleLoadingView::SpinIcon(float turnsPerSec) {
  for (float angle = 0;;) {
    // A negative angle turns clockwise: at 1 turn a second and 0.02 s a frame, each step is -7.2
    // degrees. fmod keeps the angle from growing without end.
    angle = std::fmod(angle - 360 * turnsPerSec * GameTime::Delta(), 360.f);
    _partsOfScreen.Thumbnail->GetNode().SetAngle(angle);
    co_await NextFrame();
  }
}

void SimpleLoadingView::HidePartsOfScreen() {
  if (!std::exchange(partsVisible_, false)) return;
  _coPartsOfScreen.Stop();
  _partsOfScreen.Self->SetActive(false);
}

}  // namespace Quillbark::Util
