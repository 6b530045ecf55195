#pragma once

#include <vector>

#include "characters/staff/staff_panels.h"

class EffectDetailPanel;
struct UserEmployeeState;

/// A waiter's tip, and what the next level makes of it once that is within reach.
class WaiterEffectInfoContainer : public Component {
 public:
  void UpdateContainer(const EmployeeData& waiter, const UserEmployeeState& state);

  std::vector<EffectDetailPanel*> effectInfoPanels;
};

/// A level takes copies from the draw, which are kept, and nothing else.
class EmployeeLvUpBtn : public StaffLvUpBtn {
 public:
  void UpdateBtn(const UserEmployeeState& state);
  void OnClickedBtn() override;

 private:
  const UserEmployeeState* userEmployeeState = nullptr;
};

/// A waiter's level and copies. Hidden for one who is not owned.
class EmployeeUpgradeStatePanel : public StaffLevelPanel {
 public:
  void UpdatePanel(const UserEmployeeState& state);

  EmployeeLvUpBtn* lvUpBtn = nullptr;
};

/// The window in which a waiter is read about and levelled up.
class WaiterInfoCanvas : public Component {
 public:
  void OpenEmployeeInfo(const EmployeeData& waiter);
  void UpdateCanvas();
  void ActiveCanvas(bool active) { SetActive(active); }
  void OnClickedClose() { ActiveCanvas(false); }

  Label* nameText = nullptr;
  StaffPortrait* portrait = nullptr;
  WaiterEffectInfoContainer* infoContainer = nullptr;
  EmployeeUpgradeStatePanel* updateStatePanel = nullptr;

 private:
  const EmployeeData* employeeData = nullptr;
};
