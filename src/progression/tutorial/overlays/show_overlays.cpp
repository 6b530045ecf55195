/*
 * Runs two overlays that play to an end and then call back: a picture story and a timed
 * celebration. A story goes from ShowPage to ProcessPage to OnClickedNextBtn and round again until
 * its pages run out. SetData has to come before StartCartoon.
 */
#include "progression/tutorial/overlays/show_overlays.h"

#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "world/effects/effect.h"

namespace {

constexpr float kPageFadeSec = 0.5f;
constexpr float kPageLockedSec = 1;
// Counts from the unlocking, so an untouched page turns after 1 + 10 = 11 seconds.
constexpr float kPageTurnSec = 10;

}  // namespace

void CartoonTutorialCanvas::SetData(TutorialCartoonData cartoon) {
  data = std::move(cartoon);
  idx = 0;
}

void CartoonTutorialCanvas::StartCartoon(Action callback) {
  endCallback = std::move(callback);
  ActiveCanvas(true);
  ShowPage();
}

void CartoonTutorialCanvas::ShowPage() {
  // An empty story ends here at once. The canvas closes before the callback runs, so the callback
  // may open it again.
  if (idx >= data.sprites.size()) {
    ActiveCanvas(false);
    return endCallback.Take()();
  }
  img->SetSprite(data.sprites[idx]);
  // Otherwise the timer of the page just left would turn this one early.
  StopAllRoutines();
  StartRoutine(ProcessPage());
}

Routine CartoonTutorialCanvas::ProcessPage() {
  nextBtn->SetInteractable(false);
  nextActiveObj->SetActive(false);
  img->SetAlpha(0);
  TweenFade(*img, 1, kPageFadeSec);
  co_await Seconds(kPageLockedSec);

  nextBtn->SetInteractable(true);
  nextActiveObj->SetActive(true);
  co_await Seconds(kPageTurnSec);
  OnClickedNextBtn();
}

void CartoonTutorialCanvas::OnClickedNextBtn() {
  ++idx;
  PlayClick();
  ShowPage();
}

void CongEffectTutorialCanvas::InitCanvas() {
  effect->InitEffect();
  TutorialCanvas::InitCanvas();
}

void CongEffectTutorialCanvas::PlayEffect(float x, float y, float seconds, Action callback) {
  StopAllRoutines();
  ActiveCanvas(true);
  effect->PlayEffect({x, y}, nullptr);
  After(seconds, [this, callback] {
    ActiveCanvas(false);
    callback();
  });
}
