#pragma once

#include <vector>

#include "progression/quests/quest_row.h"
#include "progression/quests/quest_window.h"

struct AchievementData;
struct UserAchievementState;

/// One achievement, with its next target. It hides while the achievement is locked.
class QuestAchievementPanel : public QuestRowPanel {
 public:
  explicit QuestAchievementPanel(const AchievementData& row) : achievementData(&row) {}

  void StartGame();
  void UpdatePanel() override;

 private:
  void Claim() override;

  const AchievementData* achievementData;
  UserAchievementState* userAchievementState = nullptr;
};

/// The achievements, with those to claim first. A claim leaves its row under the player's finger.
class QuestAchievementCategoryPanel : public QuestCategoryPanel {
 public:
  QuestAchievementCategoryPanel() : QuestCategoryPanel(QuestCategory::achievement) {}

  void StartGame() override;
  void UpdatePanel() override;

  std::vector<QuestAchievementPanel*> questAchievementPanels;
};
