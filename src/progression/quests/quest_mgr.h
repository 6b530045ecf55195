#pragma once

#include "engine/scene/scene_singleton.h"

class MainQuestBtnPanel;
class MainQuestCanvas;
class MainQuestGuideMgr;
class QuestCanvas;
class QuestOpenBtn;
enum class AreaType;

/// Owns the screens of the three quest lines: main quests, daily quests and achievements.
class QuestMgr : public SceneSingleton<QuestMgr> {
 public:
  void StartGame();
  void StartSwitch(AreaType area);
  /// Redraws the HUD's quest panel, and each window that is open.
  void UpdateMgr();

  void OpenQuest();
  void OpenMainQuest();

  QuestCanvas* questCanvas = nullptr;
  QuestOpenBtn* questOpenBtn = nullptr;
  MainQuestCanvas* mainQuestCanvas = nullptr;
  MainQuestGuideMgr* mainQuestGuideMgr = nullptr;
  MainQuestBtnPanel* mainQuestBtnPanel = nullptr;

 private:
  void Awake() override;
};

/// Short for the scene's `QuestMgr::UpdateMgr`. Does nothing in a scene without one.
void RefreshQuests();
