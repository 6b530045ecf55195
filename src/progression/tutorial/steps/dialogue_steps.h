#pragma once

#include "engine/base/ease.h"
#include "engine/scene/routine.h"
#include "progression/tutorial/overlays/tutorial_data.h"
#include "progression/tutorial/tutorial.h"

// Steps that show something, and end when the player has read or tapped through it.

class DialogueTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialLines tutorialDialogueDatas;
};

class DialogueWithFocusTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialDialogueWithFocusData data;
};

class DialogueWIthPointerTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialDialogueWithPointerData data;
};

class DialogueWithTouchTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialDialogueWithTouchData data;
};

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
