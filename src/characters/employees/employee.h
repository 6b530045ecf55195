#pragma once

#include "characters/figure.h"

class ServingPlace;
enum class EmployeeAnimType;
struct EmployeeData;
struct MenuData;
struct UserEmployeeState;

/// A waiter's looks, from the frames of its row.
class EmployeeAnimMgr : public Figure {
 public:
  void SetEmployeeData(const EmployeeData& data);
  void PlayAnim(EmployeeAnimType type);

 private:
  const EmployeeData* employeeData = nullptr;
};

/// A waiter. It is seen only for the moment in which it serves a meal, and is busy while it is.
class Employee : public Component {
 public:
  void SetEmployeeData(const EmployeeData& data);
  void ActiveEmployee(bool active) { SetActive(active); }
  void StartServingOrder(const ServingPlace& place);
  int GetWaiterTip(const MenuData& menu) const;
  /// Cuts a service short.
  void Release() { ActiveEmployee(false); }

  EmployeeAnimMgr* animMgr = nullptr;
  /// Where its tip is shown.
  Node* tipTr = nullptr;

  const EmployeeData* employeeData = nullptr;
  const UserEmployeeState* userEmployeeState = nullptr;

 private:
  Routine ProcessServing();
};
