#pragma once

#include "characters/staff/employ_canvas.h"
#include "characters/staff/staff_panels.h"

/// Refuses, with a toast, one waiter more than there are places.
class EmployeeSetUpBtn : public DutyBtn {
 public:
  void UpdateBtn(const EmployeeData& waiter);
  void OnClickedBtn() override;

 private:
  const EmployeeData* employeeData = nullptr;
};

/// One waiter in the list. A tap opens its window.
class EmployeeItemPanel : public Component {
 public:
  void SetEmployeeData(const EmployeeData& waiter);
  void OnClickedPanel();
  void OnClickedPick();

  StaffPortrait* portrait = nullptr;
  /// Keeps the grade of a waiter who is not owned a secret.
  Sprite baseBgSprite;
  Label* nameText = nullptr;
  Label* lvText = nullptr;
  Node* redDotObj = nullptr;
  EmployeeSetUpBtn* setUpBtn = nullptr;
  Node* pickBtnObj = nullptr;
  const EmployeeData* employeeData = nullptr;
};

/// The waiters' tab: those owned, the best grade first, and then the rest.
class EmployeeCategoryPanel : public EmployCategoryPanel {
 public:
  EmployeeCategoryPanel() : EmployCategoryPanel(EmployType::employee) {}

  void UpdatePanel() override;

  std::vector<EmployeeItemPanel*> employeeItemPanels;
};
