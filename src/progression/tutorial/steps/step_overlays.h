#pragma once

#include "progression/tutorial/overlays/tutorial_data.h"
#include "progression/tutorial/tutorial_mgr.h"

class TutorialStep;

// How steps use the overlays.

/// The scene's overlay of that class.
template <class Overlay>
Overlay& TutorialOverlay() {
  return static_cast<Overlay&>(*TutorialMgr::Instance()->GetTutorialCanvas(Overlay::kKind));
}

/// Swallows every touch, unseen, until `UnblockAndEnd` or `Unblock`.
void Block();
void Unblock();
void UnblockAndEnd(TutorialStep& step);

/// Logs why the step cannot be done, and ends it without its action. A highlight on nothing would
/// cover the screen for good.
void SkipStep(TutorialStep& step, std::string_view reason);
/// Logs why the lesson cannot go on, and finishes it at this step, which would otherwise wait for
/// good.
void EndLesson(TutorialStep& step, std::string_view reason);

// These skip the step when their target is not shown. Otherwise `onTap` must end it.
void AskForTouch(TutorialStep& step, const TutorialTouchData& data, Action onTap);
void AskForTouch(TutorialStep& step, const TutorialDialogueWithTouchData& data, Action onTap);
