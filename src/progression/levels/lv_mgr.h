#pragma once

#include <vector>

#include "engine/scene/scene_singleton.h"
#include "progression/rewards/reward_panel.h"

class Image;
class Label;
class UserEffectDetailContainer;
struct LvInfo;
struct RewardData;

/// One reward in the level-up window.
class LvUpRewardPanel : public Component {
 public:
  void SetData(const RewardData& rewardData);

  RewardPanel* reward = nullptr;
  PictureFit iconFit;
  PictureFit figureFit;
};

/// Celebrates a new level, and pays its rewards as it closes.
class LvUpCanvas : public Component {
 public:
  void InitCanvas() { SetActive(false); }
  void OpenCanvas(Action onClosed);
  void UpdateCanvas();
  void OnClickedCloseBtn();

  Label* lvText = nullptr;
  std::vector<LvUpRewardPanel*> lvUpRewardPanels;

 private:
  const LvInfo* lvInfo = nullptr;
  Action endCallback;
};

/// The level, the way to the next one, and what the café earns.
class LvInfoCanvas : public Component {
 public:
  void InitCanvas();
  void OpenCanvas();
  void UpdateCanvas();
  void OnClickedCloseCanvas();

  Label* lvText = nullptr;
  Image* progressBarImg = nullptr;
  Label* stateText = nullptr;

 private:
  std::vector<UserEffectDetailContainer*> detailCtns;
};

/// The way into the two level windows. The level itself is `UserLvLoader`'s.
class LvMgr : public SceneSingleton<LvMgr> {
 public:
  /// For the current level. `onClosed` runs once its rewards are granted. It waits for a running
  /// tutorial, whose targets it would cover.
  void OpenLvUpCanvas(Action onClosed) { StartRoutine(OpenWhenFree(std::move(onClosed))); }
  void OpenLvInfoCanvas() { lvInfoCanvas->OpenCanvas(); }
  void UpdateGame();

  LvInfoCanvas* lvInfoCanvas = nullptr;
  LvUpCanvas* lvUpCanvas = nullptr;

 private:
  void Awake() override;
  Routine OpenWhenFree(Action onClosed);
};

/// For builders: the manager and its windows.
void BuildLevels(Node& scene);
