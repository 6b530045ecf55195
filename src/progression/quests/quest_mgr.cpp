/*
 * Passes the start of the game, area switches, language changes and redraws on to the quest
 * screens. The screen pointers are followed without a check, so the scene builder has to set them
 * before Awake runs.
 */
#include "progression/quests/quest_mgr.h"

#include "core/text/text_loader.h"
#include "progression/quests/main_quest_btn_panel.h"
#include "progression/quests/main_quest_guides.h"
#include "progression/quests/main_quest_window.h"
#include "progression/quests/quest_window.h"

void QuestMgr::Awake() {
  mainQuestGuideMgr->InitMgr();
  questCanvas->InitCanvas();
  mainQuestCanvas->InitCanvas();
  mainQuestBtnPanel->InitPanel();
  TextLoader::Instance().AddLanguageChange(*this, [this] { UpdateMgr(); });
}

void QuestMgr::StartGame() {
  questCanvas->StartGame();
  mainQuestCanvas->StartGame();
  mainQuestBtnPanel->StartGame();
  // Comes last, because the badges are worked out from the player's records, which binding the
  // rows above creates.
  questCanvas->UpdateBadges();
}

void QuestMgr::StartSwitch(AreaType area) {
  mainQuestGuideMgr->StartSwitch(area);
  UpdateMgr();
}

void QuestMgr::UpdateMgr() {
  questCanvas->UpdateCanvas();
  mainQuestCanvas->UpdateCanvas();
  mainQuestBtnPanel->UpdatePanel();
}

void QuestMgr::OpenQuest() { questCanvas->OpenQuest(); }

void QuestMgr::OpenMainQuest() { mainQuestCanvas->OpenMainQuest(); }

void RefreshQuests() {
  if (QuestMgr* mgr = QuestMgr::Instance()) mgr->UpdateMgr();
}
