#pragma once

#include "engine/scene/scene_singleton.h"

class CheckAgeMgr;

/// Runs the title scene: loads the player, waits for the boot and then for a touch, has the age
/// checked, and enters the bakery.
class TitleMgr : public SceneSingleton<TitleMgr> {
 public:
  static constexpr const char* FIRST_OPEN = "tc_fo";

  Node* touchToStartObj = nullptr;
  CheckAgeMgr* checkAgeMgr = nullptr;

 private:
  void Start() override;
  Routine RunTitle();
};
