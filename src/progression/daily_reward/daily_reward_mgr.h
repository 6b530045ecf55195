#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_singleton.h"

class Animator;
class Button;
class Image;
class Label;
struct DailyRewardData;

/// The button of one day. Only today's can be tapped, and only once.
class DailyRewardDayInfoBtn : public Component {
 public:
  explicit DailyRewardDayInfoBtn(int idx) : idx(idx) {}

  void SetDailyRewardData(const DailyRewardData& row);
  void UpdatePanel();
  void OnClickedBtn();

  Button* btn = nullptr;
  Image* btnImg = nullptr;
  Label* dayText = nullptr;
  Animator* anim = nullptr;
  Sprite rewardedBtnSprite;
  Sprite rewardBtnSprite;
  Sprite inactiveSprite;

 private:
  int idx;
  const DailyRewardData* dailyRewardData = nullptr;
};

/// The lines that describe a day's gift. Those without a text hide.
class DailyRewardDetailInfoPanel : public Component {
 public:
  void SetDailyRewardData(const DailyRewardData& row);

  std::vector<Label*> detailInfoTexts;
};

/// One of the five days.
class DailyRewardPanel : public Component {
 public:
  explicit DailyRewardPanel(int idx) : idx(idx) {}

  void SetDailyRewardData(const DailyRewardData& row);
  void UpdatePanel();

  Image* thumImg = nullptr;
  Label* valueText = nullptr;
  DailyRewardDetailInfoPanel* dailyRewardDetailInfoPanel = nullptr;
  DailyRewardDayInfoBtn* dayInfoBtn = nullptr;
  Node* rewardedObj = nullptr;
  Node* targetObj = nullptr;
  Node* customerDisplayInfoObj = nullptr;
  Node* staffDisplayInfoObj = nullptr;

 private:
  int idx;
};

/// The login gift's window. It cannot be closed until today's gift is taken.
class DailyRewardCanvas : public Component {
 public:
  void InitCanvas() { SetActive(false); }
  void OpenCanvas(Action onClosed);
  void UpdateCanvas();
  void OnClickedClose();

  std::vector<DailyRewardPanel*> dailyRewardPanels;
  Node* closeBtnObj = nullptr;

 private:
  Action endCallback;
};

/// Offers the login gift at the start of a day's first visit.
class DailyRewardMgr : public SceneSingleton<DailyRewardMgr> {
 public:
  /// Turns the day, if a new one has begun.
  void StartGame();
  /// Opens the window if today's gift waits, and says whether it did. `next` runs when it closes,
  /// or else at once. During a tutorial nothing happens at all.
  bool CheckOpenDailyReward(Action next);
  void UpdateGame() { dailyRewardCanvas->UpdateCanvas(); }

  DailyRewardCanvas* dailyRewardCanvas = nullptr;

 private:
  void Awake() override { dailyRewardCanvas->InitCanvas(); }
};

/// For builders: the manager and its window.
void BuildDailyReward(Node& scene);
