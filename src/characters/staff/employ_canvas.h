#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

/// The tabs of the staff screen: waiters, experts, and the draw.
NAMED_ENUM(EmployType, employee, expert, employ_info);

/// The page of one tab.
class EmployCategoryPanel : public Component {
 public:
  explicit EmployCategoryPanel(EmployType employType) : employType(employType) {}

  virtual void StartGame() {}
  /// Shows the page if the tab is its own, and hides it otherwise.
  virtual void ActiveCategory(EmployType type) { SetActive(type == employType); }
  virtual void UpdatePanel() = 0;

  const EmployType employType;
};

/// The pages, of which one shows.
class EmployCategoryMainPanel : public Component {
 public:
  void StartGame();
  void ActiveCategory(EmployType type);
  void UpdatePanel();
  EmployCategoryPanel* GetEmployCategoryPanel(EmployType type) const;

  std::vector<EmployCategoryPanel*> employCategoryPanels;

 private:
  EmployCategoryPanel* curPanel = nullptr;
};

/// The button of one tab.
class EmployCategoryBtn : public Component {
 public:
  explicit EmployCategoryBtn(EmployType employType) : employType(employType) {}

  void ActiveCategory(EmployType type);
  void OnClickedBtn();

  const EmployType employType;
  Node* selectedObj = nullptr;
};

/// The staff screen.
class EmployCanvas : public Component {
 public:
  void StartGame() { mainPanel->StartGame(); }
  void OpenCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }
  void ActiveCategory(EmployType type);
  void UpdateCanvas() { mainPanel->UpdatePanel(); }
  void ClickClose() { ActiveCanvas(false); }

  std::vector<EmployCategoryBtn*> employCategoryBtns;
  EmployCategoryMainPanel* mainPanel = nullptr;
  EmployType curEmployType = EmployType::expert;
};
