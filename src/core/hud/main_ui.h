#pragma once

#include <vector>

#include "engine/scene/scene_singleton.h"
#include "progression/unlocks/unlock_panels.h"

enum class AreaType;

/// Marks a screen that covers the game. While one shows, money is collected without effects.
class GamePopUp : public Component {
 private:
  void OnAttach() override;
};

/// The feature buttons that show in every area but the puzzle.
class MainUICanvas : public Component {
 public:
  void InitCanvas();
  void StartGame();
  void UpdateCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }

  /// For builders: the column of passing offers (events, sales), which closes its own gaps.
  Node* offerColumn = nullptr;

 private:
  UnlockButtons unlockButtonMainPanels;
};

/// The HUD's share of what stands in the world.
class MainWorldUICanvas : public Component {
 public:
  void ActiveCanvas(bool active) { SetActive(active); }
};

/// Shows and hides the main HUD, and knows whether a screen covers the game.
class MainUIMgr : public SceneSingleton<MainUIMgr> {
 public:
  void StartGame();
  void UpdateMgr() { mainUICanvas->UpdateCanvas(); }
  void StartSwitch(AreaType area);
  void FinishSwitch(AreaType area);

  bool CheckOpenPopUp() const;
  void AddGamePopup(GamePopUp& popup);

  MainUICanvas* mainUICanvas = nullptr;
  MainWorldUICanvas* mainWorldUICanvas = nullptr;
  /// Stacks the banners that are shown at the same time. It stays when the rest of the HUD hides.
  Node* newsColumn = nullptr;

 private:
  void Awake() override { mainUICanvas->InitCanvas(); }

  std::vector<GamePopUp*> gamePopUps;
};

/// Makes the button on its node go to an area.
class MoveToAreaBtn : public Component {
 public:
  explicit MoveToAreaBtn(AreaType areaType) : areaType(areaType) {}

  void OnClickedBtn();

  AreaType areaType;

 private:
  void Awake() override;
};
