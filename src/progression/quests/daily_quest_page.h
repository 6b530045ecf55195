#pragma once

#include <vector>

#include "progression/quests/quest_row.h"
#include "progression/quests/quest_window.h"

struct DailyQuestData;
struct UserDailyQuestState;

/// One daily quest. It hides while the quest is locked.
class QuestDailyQuestPanel : public QuestRowPanel {
 public:
  explicit QuestDailyQuestPanel(const DailyQuestData& quest) : dailyQuestData(&quest) {}

  void StartGame();
  void UpdatePanel() override;

  const DailyQuestData* dailyQuestData;
  UserDailyQuestState* userDailyState = nullptr;

 private:
  void Claim() override;
};

/// The crystals for clearing every daily quest that is open, which an ad doubles.
class QuestDailiyAllClearPanel : public QuestRowPanel {
 public:
  void UpdatePanel() override;

 private:
  void Claim() override;
  void Pay(bool watchedAd);

  /// Claimed, with the offer or its ad still open. The claim is saved only with the payment, so
  /// that quitting meanwhile costs nothing.
  bool awaitingAnswer_ = false;
};

/// Today's quests: those to claim, then those under way, then those that are done.
class QuestDailyCategoryPanel : public QuestCategoryPanel {
 public:
  QuestDailyCategoryPanel() : QuestCategoryPanel(QuestCategory::daily) {}

  void StartGame() override;
  void UpdatePanel() override;

  QuestDailiyAllClearPanel* allClearPanel = nullptr;
  std::vector<QuestDailyQuestPanel*> dailyQuestPanels;
};
