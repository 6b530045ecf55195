#pragma once

#include "engine/scene/scene_singleton.h"

class InteriorCanvas;

/// Owns the management screen, from which the facilities are furnished.
class InteriorMgr : public SceneSingleton<InteriorMgr> {
 public:
  void StartGame();
  void UpdateGame();
  /// On the page of the current facility.
  void OpenInterior();

  InteriorCanvas* interiorCanvas = nullptr;

 private:
  void Awake() override;
};

/// The HUD button that opens the management screen.
class InteriorOpenBtn : public Component {
 public:
  void OnClickedBtn();
};
