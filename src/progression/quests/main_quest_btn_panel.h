#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class Label;
struct MainQuestData;
struct UserMainQuestState;

/// The HUD's line for the current main quest: how far it is, or the next step to take.
class MainQuestBtnPanel : public Component {
 public:
  void InitPanel();
  void StartGame() { SetMainQuest(); }
  /// Binds the current quest, or hides once the chain is finished.
  void SetMainQuest();
  void UpdatePanel();

  void OnClickedGoTo();
  /// Only opens the window.
  void OnClickedClear() { OnClickedOpenMainQuest(); }
  void OnClickedOpenMainQuest();

  Label* mainQuestInfoText = nullptr;
  Node* processPanelObj = nullptr;
  Image* progressBarImg = nullptr;
  Label* processText = nullptr;
  Node* goToBtnObj = nullptr;
  Node* clearBtnObj = nullptr;
  Node* clearEffectObj = nullptr;
  Animator* iconAnim = nullptr;
  Image* iconImg = nullptr;
  Sprite normalIcon;
  Sprite clearIcon;

 private:
  void OnEnable() override { StartRoutine(WatchProgress()); }
  Routine WatchProgress();
  bool IsBound() const;
  /// The gold line of a purchase. False when the player can afford it.
  bool ShowMissingGold();

  const UserMainQuestState* userMainQuestState = nullptr;
  const MainQuestData* mainQuestData = nullptr;
  int shownCount_ = 0;
};
