#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

NAMED_ENUM(QuestCategory, main, daily, achievement);

/// One page of the quest window: a list of rows with a line between each two.
class QuestCategoryPanel : public Component {
 public:
  explicit QuestCategoryPanel(QuestCategory category) : questCategory(category) {}

  /// Binds the rows. That creates the player's records, and only those count progress.
  virtual void StartGame() = 0;
  virtual void UpdatePanel() = 0;
  void ActiveCategory(QuestCategory category);

  QuestCategory questCategory;
  /// Siblings of the rows, at least one fewer than those.
  std::vector<Node*> divisionLines;

 protected:
  /// Puts these rows at the top of the list, in this order.
  void Arrange(const std::vector<Node*>& rows);
};

/// A tab.
class QuestCategoryBtn : public Component {
 public:
  explicit QuestCategoryBtn(QuestCategory category) : questCategory(category) {}

  void ActiveCategory(QuestCategory category);
  void Clicked();

  QuestCategory questCategory;
  Node* selectedObj = nullptr;
};

/// The window of the daily quests and the achievements.
class QuestCanvas : public Component {
 public:
  void InitCanvas() { SetActive(false); }
  void StartGame();
  void UpdateCanvas();
  /// Lights the badges of what can be claimed, and puts the others out.
  void UpdateBadges();

  /// Always on the daily page.
  void OpenQuest();
  void CloseQuest();
  void ActiveCategory(QuestCategory category);
  QuestCategoryPanel* GetQuestCategoryPanel(QuestCategory category) const;

  std::vector<QuestCategoryBtn*> categoryBtns;
  std::vector<QuestCategoryPanel*> categoryPanels;
  QuestCategory curCategory = QuestCategory::daily;
};

/// The HUD's way into the quest window.
class QuestOpenBtn : public Component {
 public:
  void OnClicked();
};
