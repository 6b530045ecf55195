#pragma once

#include "kitchen/puzzle/match_game_type.h"
#include "progression/tutorial/steps/wait_steps.h"
#include "world/facilities/facility_type.h"

// Steps that make the game do something on the tutorial's behalf.

/// Invites `count` customers, a little apart. In a café without a seat it ends the lesson.
class InviteTutorialStep : public BlockingTutorialStep {
 public:
  FacilityType facilityType = FacilityType::bakery;
  /// Empty draws among the kinds that are owned.
  std::string customKey;
  int count = 0;

 private:
  Routine Process() override;
};

/// Takes over the open offer of an ad invite, and brings the crowd without the ad.
class FreeInviteTutorialStep : public BlockingTutorialStep {
 public:
  TutorialDialogueWithTouchData data;

 private:
  Routine Process() override;
};

/// Adds a kind of rude visitor to the player's, and sends one in.
class InviteRudeCustomerTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  FacilityType facilityType = FacilityType::bakery;
  std::string key;
};

/// The same for a special visitor.
class InviteSpecialCustomerTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  FacilityType facilityType = FacilityType::bakery;
  std::string key;
};

/// Fires the skill of an expert who is on duty.
class ExpertExecuteSkillTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  std::string expertKey;
};

/// Lays out the puzzle's board.
class SetMatchGameTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  MatchGameType matchGameType = MatchGameType::match_baking;
  /// Row by row from the top.
  std::vector<std::string> ingredientKeys = DefaultBoard();

 private:
  /// Six eggs touch at (1, 1), and eleven sacks of flour at (1, 6).
  static std::vector<std::string> DefaultBoard();
};

/// Ends when the view has arrived.
class MoveToAreaTutorialStep : public TutorialStep {
 public:
  void StartStep() override;

  AreaType areaType{};
};

/// Redraws the area, the facility and the HUD.
class UpdateAreaTutorialStep : public TutorialStep {
 public:
  void StartStep() override;
};

/// From here on the tutorial counts as done, so what follows is never repeated after a quit.
class SaveTutorialStep : public TutorialStep {
 public:
  void StartStep() override;
};
