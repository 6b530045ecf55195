#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/quests/main_quest_catalogue.h"

class Button;
class Image;
class Label;
class RewardPanel;

/// One way of showing what a quest asks for: a count, a picture, or both.
class MainQuestValuePanel : public Component {
 public:
  explicit MainQuestValuePanel(MainQuestValuePanelType type) : mainQuestValuePanelType(type) {}

  void ActivePanel(bool active) { SetActive(active); }
  void SetMainQuestValueState(const MainQuestValueState& state);

  MainQuestValuePanelType mainQuestValuePanelType;
  /// Each is null on the kind of panel that does without it.
  Image* img = nullptr;
  Label* valueStateText = nullptr;
};

/// Shows the value panel that suits a quest.
class MainQuestValueMainPanel : public Component {
 public:
  void SetMainQuestValueState(const MainQuestValueState& state);

  std::vector<MainQuestValuePanel*> mainQuestValuePanels;
};

/// Shows the last gold, crystal or follow reward of a quest. The rest are a surprise.
class MainQuestRewardPanel : public Component {
 public:
  void SetMainQuestData(const MainQuestData& quest);

  RewardPanel* reward = nullptr;
};

/// The window of the current main quest, where it is cleared.
class MainQuestCanvas : public Component {
 public:
  void InitCanvas() { SetActive(false); }
  void StartGame() { SetMainQuestData(); }
  /// Binds the current quest.
  void SetMainQuestData();
  void UpdateCanvas();
  void OpenMainQuest();

  void CloseBtn();
  void OnClickedClear();
  void OnClickedGuide();

  Label* titleText = nullptr;
  Label* subText = nullptr;
  MainQuestValueMainPanel* valueMainPanel = nullptr;
  MainQuestRewardPanel* rewardPanel = nullptr;
  Button* clearBtn = nullptr;
  Button* guideBtn = nullptr;

 private:
  const MainQuestData* mainQuestData = nullptr;
  const UserMainQuestState* userMainQuestState = nullptr;
};
