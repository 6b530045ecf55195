#pragma once

#include "progression/tutorial/overlays/tutorial_data.h"
#include "progression/tutorial/tutorial.h"
#include "shop/interiors/interior_type.h"
#include "world/areas/area_type.h"

// Steps that highlight one control, wait for a tap on it, and then do what it does. Those that
// look for their target in a screen need an earlier step to have opened it.

/// A step on the touch overlay.
class HighlightTutorialStep : public TutorialStep {
 public:
  TutorialTouchData touchData;

 protected:
  /// At the tap it runs `action` and ends.
  void EndOnTouch(Action action);
};

/// Any control: the lesson names the target and the action.
class TouchTutorialStep : public HighlightTutorialStep {
 public:
  void StartStep() override;

  Action onClickedEvent;
};

/// Opens the management screen.
class TouchInteriorBtnTutorialStep : public HighlightTutorialStep {
 public:
  void StartStep() override;
};

/// Opens the staff screen.
class TouchEmployBtnTutorialStep : public HighlightTutorialStep {
 public:
  void StartStep() override;
};

/// Ends when the view has arrived.
class TouchMoveToAreaBtnTutorialStep : public HighlightTutorialStep {
 public:
  void StartStep() override;

  AreaType areaType{};
};

/// A step whose target lies in a list, which it first scrolls to where the target shows.
class ListItemTutorialStep : public HighlightTutorialStep {
 public:
  /// 1 is the top.
  float verNormalizedPosition = 1;

 protected:
  void Target(Node& item);
};

/// Picks an expert in the staff screen.
class TouchExpertTutorialStep : public ListItemTutorialStep {
 public:
  void StartStep() override;

  std::string expertKey;
};

/// Picks one of the bakery's slots in the management screen.
class SelectInteriorCategoryTutorialStep : public ListItemTutorialStep {
 public:
  void StartStep() override;

  InteriorPlaceType interiorPlaceType{};
};

/// Presses an offer's buy button in a slot's screen.
class PurchaseInteriorTutorialStep : public HighlightTutorialStep {
 public:
  void StartStep() override;

  std::string interiorKey;
  /// Which of the screen's lists holds the offer.
  size_t listIdx = 0;
};

/// Confirms the purchase popup, and closes the slot's screen.
class PurchasePopupYesTutorialStep : public HighlightTutorialStep {
 public:
  void StartStep() override;
};

/// Unrolls a new recipe on the showcase's shelves.
class SelectRecipeTutorialStep : public HighlightTutorialStep {
 public:
  void StartStep() override;

  std::string menuKey;
};

/// Gives a booster for nothing, as if its ad had been watched.
class TouchFreeBooterTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TutorialTouchFreePanelData touchData;
  /// A product key.
  std::string booterTargetKey;
};

/// Plays one tap of the puzzle, and ends when the board is full again.
class TouchMatchGameTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  TouchMatchGameItemTutorialData itemTutorialData;

 private:
  void TouchPiece();
};
