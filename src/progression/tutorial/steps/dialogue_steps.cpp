/*
 * Starts the steps that talk, show pictures or celebrate. Each hands its data to an overlay and
 * ends from that overlay's callback, except the panel effect, which is a routine that waits for
 * its own tweens and the confetti. The focus, pointer and panel steps are skipped if their target
 * is not shown.
 */
#include "progression/tutorial/steps/dialogue_steps.h"

#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "progression/tutorial/overlays/dialogue_overlays.h"
#include "progression/tutorial/overlays/show_overlays.h"
#include "progression/tutorial/steps/step_overlays.h"

namespace {

constexpr float kCelebrationSec = 2;

// The callback holds the step by reference, so the step must outlive the dialogue.
template <class Overlay, class Data>
void SayAndEnd(TutorialStep& step, const Data& data) {
  auto& overlay = TutorialOverlay<Overlay>();
  overlay.SetData(data);
  overlay.StartDialogue([&step] { step.EndStep(); });
}

}  // namespace

void DialogueTutorialStep::StartStep() {
  TutorialStep::StartStep();
  SayAndEnd<DialogueTutorialCanvas>(*this, tutorialDialogueDatas);
}

void DialogueWithFocusTutorialStep::StartStep() {
  TutorialStep::StartStep();
  if (!data.targetRectTr.Find()) return SkipStep(*this, "its target is not shown");
  SayAndEnd<DialogueWithFocusTutorialCanvas>(*this, data);
}

void DialogueWIthPointerTutorialStep::StartStep() {
  TutorialStep::StartStep();
  if (!data.targetRectTr.Find()) return SkipStep(*this, "its target is not shown");
  SayAndEnd<DialogueWithPointerTutorialCanvas>(*this, data);
}

void DialogueWithTouchTutorialStep::StartStep() {
  TutorialStep::StartStep();
  AskForTouch(*this, data, [this] {
    // Runs before the step ends, so that the next step finds the control's work already begun.
    data.onClickedEvent();
    EndStep();
  });
}

void CartoonTutorialStep::StartStep() {
  TutorialStep::StartStep();
  auto& overlay = TutorialOverlay<CartoonTutorialCanvas>();
  overlay.SetData(tutorialCartoonData);
  overlay.StartCartoon([this] { EndStep(); });
}

Routine ScaleEffectTutorialStep::ProcessEffect() {
  Block();
  co_await NextFrame();
  Node* panel = targetPanelTr.Find();
  if (!panel) {
    SkipStep(*this, "its panel is not shown");
    co_return;
  }

  Answer<> celebrated;
  const Vec2 point = panel->Position();
  TutorialOverlay<CongEffectTutorialCanvas>().PlayEffect(point.x, point.y, kCelebrationSec,
                                                         celebrated.Receiver());
  panel->SetScale(0);
  // Runs once more than repeatCount, because the first round is the pop up from zero. With
  // repeatCount 2 and speedSec 0.2, that makes 3 * 2 * 0.2 = 1.2 seconds.
  for (int pulse = 0; pulse <= repeatCount; ++pulse) {
    co_await TweenScale(*panel, sizeUp, speedSec).SetEase(ease);
    co_await TweenScale(*panel, 1, speedSec).SetEase(ease);
  }
  // The step lasts as long as the longer of the two, the pulses or the confetti.
  co_await celebrated;
  UnblockAndEnd(*this);
}
