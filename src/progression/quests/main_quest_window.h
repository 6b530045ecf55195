#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/rewards/reward_panel.h"

class Button;
class Image;
class Label;

/// One way of showing what a quest asks for.
class MainQuestValuePanel : public Component {
 public:
  explicit MainQuestValuePanel(MainQuestValuePanelType type) : mainQuestValuePanelType(type) {}

  void ActivePanel(bool active) { SetActive(active); }
  virtual void SetMainQuestValueState(const MainQuestValueState& state) = 0;

  MainQuestValuePanelType mainQuestValuePanelType;
};

/// A count.
class MainQuestOnlyTextValuePanel : public MainQuestValuePanel {
 public:
  MainQuestOnlyTextValuePanel() : MainQuestValuePanel(MainQuestValuePanelType::only_text) {}
  void SetMainQuestValueState(const MainQuestValueState& state) override;

  Label* valueStateText = nullptr;
};

/// The thing to buy, bake or hire.
class MainQuestOnlyImageValuePanel : public MainQuestValuePanel {
 public:
  MainQuestOnlyImageValuePanel() : MainQuestValuePanel(MainQuestValuePanelType::only_img) {}
  void SetMainQuestValueState(const MainQuestValueState& state) override;

  Image* img = nullptr;
  PictureFit figureFit;
};

/// An ingredient, and how much of it is in stock.
class MainQuestImageAndTextValuePanel : public MainQuestValuePanel {
 public:
  MainQuestImageAndTextValuePanel() : MainQuestValuePanel(MainQuestValuePanelType::img_and_text) {}
  void SetMainQuestValueState(const MainQuestValueState& state) override;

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
