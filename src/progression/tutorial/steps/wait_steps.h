#pragma once

#include <optional>

#include "engine/scene/routine.h"
#include "kitchen/puzzle/match_game_type.h"
#include "progression/tutorial/overlays/tutorial_data.h"
#include "progression/tutorial/tutorial.h"
#include "world/areas/area_type.h"

// Steps that let the game play until something has happened. None has a time limit.

/// A step that is one routine, during which touches are blocked.
class BlockingTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

 protected:
  /// Must lift the block and end the step.
  virtual Routine Process() = 0;
};

/// Until some seconds of game time have passed.
class WaitSecTutorialStep : public BlockingTutorialStep {
 public:
  float sec = 0;

 private:
  Routine Process() override;
};

/// Until a customer orders.
class WaitOrderTutorialStep : public BlockingTutorialStep {
  Routine Process() override;
};

/// Has the player take the first order that there is.
class WaitTakeOrderTutorialStep : public BlockingTutorialStep {
 public:
  TutorialDialogueWithTouchData data;

 private:
  Routine Process() override;
};

/// Has the player pick up the first money that lands.
class WaitPayTutorialStep : public BlockingTutorialStep {
 public:
  TutorialDialogueWithTouchData data;

 private:
  Routine Process() override;
};

/// Until money has lain on the floor for a moment.
class PickUpGoldTutorialStep : public BlockingTutorialStep {
  Routine Process() override;
};

/// Until the view sets off for an area.
class WaitStartSwitchTutorialStep : public TutorialStep {
 public:
  void StartStep() override;
  void StartSwitch(AreaType area) override;

  AreaType targetAreaType{};
  /// The puzzle that the switch enters. When it cannot be entered, the lesson ends here.
  std::optional<MatchGameType> puzzle;
};

/// Leaves the player free to tap a visitor in the game itself, until that visitor goes.
class TouchVisitorTutorialStep : public TutorialStep {
 public:
  /// The visitor's figure. Null when it is absent, hidden or leaving.
  virtual Node* FindVisitor() const = 0;

 protected:
  Routine WatchVisitor();
};

/// Until the rude visitor has been driven off.
class TouchRudeCustomerTutorialStep : public TouchVisitorTutorialStep {
 public:
  void StartStep() override;
  Node* FindVisitor() const override;
};

/// Until the special visitor of that key leaves.
class TouchSpecialCustomerTutorialStep : public TouchVisitorTutorialStep {
 public:
  void StartStep() override;
  Node* FindVisitor() const override;

  std::string key;
};
