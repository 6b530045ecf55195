#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"

class Label;
class MiniGameTestCanvas;
enum class AreaType;

/// The cheat panel of a developer build.
class TestMgr : public SceneSingleton<TestMgr> {
 public:
  /// Only while `User::isTest` is on.
  void StartSwitch(AreaType area);
  void TogglePanel();

  void OnClickedGold();
  /// In memory only: it is lost unless something else saves the stock.
  void OnClickedIngredient() { AddIng(); }
  void AddIng();
  void OnClickedResetMiniGame();
  void OnClickedInvite();
  void OnClickedRandomInvite();
  void OnClickedEmotion();
  void StartCapture();
  void NoAds();
  void OnClickedSpeedUp();
  void OnClickedResetSpeed();
  void OnClickedRemoveUI();
  void ToggleTestMode();

  Node* testCanvasObj = nullptr;
  /// The buttons, which fold away behind the one that stays on the HUD.
  Node* buttonsObj = nullptr;
  Label* statusText = nullptr;
  MiniGameTestCanvas* miniGameTestCanvas = nullptr;

 private:
  void Start() override;
  void SetSpeed(float scale);
  void ShowStatus();

  /// From 0, so the first speed-up changes nothing.
  float speed = 0;
  bool showUI = true;
};
