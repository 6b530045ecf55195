#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "progression/rewards/reward_data.h"

class Image;
class Label;
enum class QuestMissionType;

/// The button of a quest row. It shows the reward, and whether that can be claimed.
class QuestClearBtn : public Component {
 public:
  void UpdateBtn(RewardData reward, bool claimable);
  /// Pays the reward that it shows, if that is a currency, with icons that fly from the button.
  void Pay(const std::string& placement, const std::string& itemId) const;

  Image* clearBgImg = nullptr;
  Label* stateText = nullptr;
  Image* rewardImg = nullptr;
  Label* rewardText = nullptr;
  Sprite progressBgSprite;
  Sprite clearBgSprite;
  /// As of the last redraw.
  bool ableToClear = false;

 private:
  RewardData rewardData;
};

/// A row of the quest window: a goal, how far it is, and its reward.
class QuestRowPanel : public Component {
 public:
  virtual void UpdatePanel() = 0;
  void OnClickedClearBtn();

  Image* iconImg = nullptr;
  Label* titleText = nullptr;
  Label* subText = nullptr;
  Label* valueStateText = nullptr;
  Image* progressBarImg = nullptr;
  QuestClearBtn* clearBtn = nullptr;
  /// Takes the button's place once the reward is taken.
  Node* clearedPanel = nullptr;

 protected:
  virtual void Claim() = 0;
  void ShowMission(QuestMissionType type, int target);
  /// A row that is `done` has a full bar and no button.
  void ShowProgress(int count, int target, bool done);
};
