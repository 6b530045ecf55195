#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "progression/quests/quest_mission_type.h"

enum class AreaType;
struct MainQuestData;

/// Takes the player to where a kind of quest is done, and leaves the rest to them.
class MainQuestGuide : public Component {
 public:
  explicit MainQuestGuide(std::vector<QuestMissionType> served)
      : questMissionTypes(std::move(served)) {}

  virtual void StartGuide(const MainQuestData&) {}

  std::vector<QuestMissionType> questMissionTypes;
};

/// Points at the invite button.
class MainQuestGuideInvite : public MainQuestGuide {
 public:
  MainQuestGuideInvite() : MainQuestGuide({QuestMissionType::accum_invite}) {}
  void StartGuide(const MainQuestData& quest) override;
};

/// Goes to the showcase, where the puzzles begin.
class MainQuestGuideCollectIngredient : public MainQuestGuide {
 public:
  MainQuestGuideCollectIngredient() : MainQuestGuide({QuestMissionType::collect_ingredient}) {}
  void StartGuide(const MainQuestData& quest) override;
};

/// Opens the staff screen.
class MainQuestGuideHire : public MainQuestGuide {
 public:
  MainQuestGuideHire() : MainQuestGuide({QuestMissionType::hire_employee_count}) {}
  void StartGuide(const MainQuestData& quest) override;
};

/// Opens the menu's recipe, or its oven while it bakes.
class MainQuestGuidePuchaseRecipe : public MainQuestGuide {
 public:
  MainQuestGuidePuchaseRecipe()
      : MainQuestGuide({QuestMissionType::complete_menu, QuestMissionType::upgrade_menu}) {}
  void StartGuide(const MainQuestData& quest) override;
};

/// Opens the expert's window over the staff screen.
class MainQuestGuidePurchaseExpert : public MainQuestGuide {
 public:
  MainQuestGuidePurchaseExpert() : MainQuestGuide({QuestMissionType::purchase_expert}) {}
  void StartGuide(const MainQuestData& quest) override;
};

/// Opens the offers of the piece's slot.
class MainQuestGuidePurchaseInterior : public MainQuestGuide {
 public:
  MainQuestGuidePurchaseInterior() : MainQuestGuide({QuestMissionType::purchase_interior}) {}
  void StartGuide(const MainQuestData& quest) override;
};

/// A hand that points at something for a while. It blocks nothing.
class MainQuestGuideTouchCanvas : public Component {
 public:
  void ActiveCanvas(bool active) { SetActive(active); }
  void StartGuide(Vec2 screenPoint, float sec);

  Node* touchRectTr = nullptr;
};

/// Picks a quest's guide from those below its node.
class MainQuestGuideMgr : public Component {
 public:
  void InitMgr();
  /// Closes the main-quest window and starts the guide. Does nothing for a kind without one.
  void Guide(const MainQuestData& quest);
  MainQuestGuide* GetMainQuestGuide(QuestMissionType missionType) const;
  void StartSwitch(AreaType) { touchCanvas->ActiveCanvas(false); }

  MainQuestGuideTouchCanvas* touchCanvas = nullptr;

 private:
  std::vector<MainQuestGuide*> mainQuestGuides;
};
