#pragma once

#include "engine/base/ease.h"
#include "engine/scene/routine.h"
#include "progression/tutorial/overlays/tutorial_data.h"
#include "progression/tutorial/tutorial.h"

// Steps that show something, and end when the player has read or tapped through it.

/// Two characters talk.
class DialogueTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialLines tutorialDialogueDatas;
};

/// Talks about one thing, and dims the rest.
class DialogueWithFocusTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialDialogueWithFocusData data;
};

/// Talks about one thing, and points at it.
class DialogueWIthPointerTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialDialogueWithPointerData data;
};

/// Asks in words for a tap on a control, and then does what that control does.
class DialogueWithTouchTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialDialogueWithTouchData data;
};

/// Tells a story in pictures.
class CartoonTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialCartoonData tutorialCartoonData;
};

/// Pops a panel up from nothing, under confetti, and pulses it `repeatCount` times more.
class ScaleEffectTutorialStep : public TutorialStep {
 public:
  void StartStep() override { StartRoutine(ProcessEffect()); }

  TutorialTarget targetPanelTr;
  float sizeUp = 1;
  /// For each change of size.
  float speedSec = 0;
  Ease ease = Ease::Linear;
  int repeatCount = 0;

 private:
  Routine ProcessEffect();
};
