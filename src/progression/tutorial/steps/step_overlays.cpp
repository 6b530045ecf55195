/*
 * Gives steps a shared way to hold back or ask for touches. AskForTouch looks up the target first
 * and hands the tap's action to an overlay, or falls back to SkipStep. SkipStep passes on to the
 * next step, whereas EndLesson finishes the whole tutorial.
 */
#include "progression/tutorial/steps/step_overlays.h"

#include "engine/base/log.h"
#include "progression/tutorial/overlays/dialogue_overlays.h"
#include "progression/tutorial/overlays/touch_overlays.h"
#include "progression/tutorial/tutorial.h"

void Block() {
  auto& blocker = TutorialOverlay<BlockTouchTutorialCanvas>();
  blocker.SetData({Color::Clear()});
  blocker.StartBlockTouch();
}

void Unblock() { TutorialOverlay<BlockTouchTutorialCanvas>().EndBlockTouch(); }

void UnblockAndEnd(TutorialStep& step) {
  // EndStep starts the next step inside the call, and that step may block at once. Lifting the
  // block afterwards would undo the new step's block.
  Unblock();
  step.EndStep();
}

void SkipStep(TutorialStep& step, std::string_view reason) {
  Log::Warning("Skipped step {} of the tutorial {}: {}", step.stepOrder,
               step.tutorial->tutorialType, reason);
  UnblockAndEnd(step);
}

void EndLesson(TutorialStep& step, std::string_view reason) {
  // A late call from a step that is no longer running must not finish the lesson.
  if (step.tutorial->curTutorialStep != &step) return;
  Log::Warning("The tutorial {} ends at step {}: {}", step.tutorial->tutorialType, step.stepOrder,
               reason);
  Unblock();
  step.tutorial->StartStep(nullptr);
}

void AskForTouch(TutorialStep& step, const TutorialTouchData& data, Action onTap) {
  if (!data.targetTr.Find()) return SkipStep(step, "its target is not shown");
  auto& overlay = TutorialOverlay<TouchTutorialCanvas>();
  overlay.SetData(data);
  overlay.StartTouch(std::move(onTap));
}

void AskForTouch(TutorialStep& step, const TutorialDialogueWithTouchData& data, Action onTap) {
  if (!data.targetTr.Find()) return SkipStep(step, "its target is not shown");
  auto& overlay = TutorialOverlay<DialogueWithTouchTutorialCanvas>();
  overlay.SetData(data);
  overlay.StartDialogue(std::move(onTap));
}
