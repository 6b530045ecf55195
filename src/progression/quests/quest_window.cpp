/*
 * Runs the quest window, its tabs and its red dots. Opening the window and tapping a tab both lead
 * to QuestCanvas::ActiveCategory, which stores the category and offers it to each tab and page;
 * these compare it with their own, so the matching page is shown and redrawn while the others
 * hide. A redraw from outside reaches only the current page, and only while the window is shown.
 */
#include "progression/quests/quest_window.h"

#include <algorithm>

#include "core/events/red_dot_mgr.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "progression/quests/quest_mgr.h"

void QuestCategoryPanel::ActiveCategory(QuestCategory category) {
  SetActive(category == questCategory);
  if (IsActive()) UpdatePanel();
}

void QuestCategoryPanel::Arrange(const std::vector<Node*>& rows) {
  int place = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) divisionLines[i - 1]->SetSiblingIndex(place++);
    rows[i]->SetSiblingIndex(place++);
  }
  for (size_t i = 0; i < divisionLines.size(); ++i) {
    divisionLines[i]->SetActive(i + 1 < rows.size());
  }
}

void QuestCategoryBtn::ActiveCategory(QuestCategory category) {
  selectedObj->SetActive(category == questCategory);
}

void QuestCategoryBtn::Clicked() {
  QuestCanvas& window = *QuestMgr::Instance()->questCanvas;
  if (window.curCategory == questCategory) return;
  PlayClick();
  const bool isDaily = questCategory == QuestCategory::daily;
  // Looking at the page is enough to put out its dot, even if rewards are left. Closing the window
  // works the achievement dot out anew.
  SetRedDot(isDaily ? RedDotCategory::quest_daily : RedDotCategory::quest_achievement, false);
  window.ActiveCategory(questCategory);
}

void QuestCanvas::StartGame() {
  for (QuestCategoryPanel* panel : categoryPanels) panel->StartGame();
}

void QuestCanvas::UpdateCanvas() {
  if (!IsShown()) return;
  if (QuestCategoryPanel* panel = GetQuestCategoryPanel(curCategory)) panel->UpdatePanel();
}

void QuestCanvas::UpdateBadges() {
  const bool daily = std::ranges::any_of(UserDailyQuestLoader::Instance().GetUserDailyQuestStates(),
                                         &UserDailyQuestState::CheckAbleToClear);
  const bool achievement =
      std::ranges::any_of(UserAchievementLoader::Instance().GetUserAchievementStates(),
                          &UserAchievementState::CheckAbleToClear);
  SetRedDot(RedDotCategory::quest, daily || achievement);
  SetRedDot(RedDotCategory::quest_achievement, achievement);
}

void QuestCanvas::OpenQuest() {
  SetActive(true);
  ActiveCategory(QuestCategory::daily);
}

void QuestCanvas::CloseQuest() {
  PlayClick();
  SetActive(false);
  // Claims made in the window change what is left to claim, so the dots are worked out again.
  UpdateBadges();
}

void QuestCanvas::ActiveCategory(QuestCategory category) {
  curCategory = category;
  for (QuestCategoryBtn* tab : categoryBtns) tab->ActiveCategory(category);
  for (QuestCategoryPanel* panel : categoryPanels) panel->ActiveCategory(category);
}

QuestCategoryPanel* QuestCanvas::GetQuestCategoryPanel(QuestCategory category) const {
  const auto found =
      std::ranges::find(categoryPanels, category, &QuestCategoryPanel::questCategory);
  // Null for a category without a page, which UpdateCanvas then skips.
  return found == categoryPanels.end() ? nullptr : *found;
}

void QuestOpenBtn::OnClicked() {
  PlayClick();
  QuestMgr::Instance()->OpenQuest();
  SetRedDot(RedDotCategory::quest, false);
}
