#pragma once

#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/scene/scene_singleton.h"

class Customer;
class Employee;
class Label;
struct MenuData;

/// The "+12" that rises from a waiter, and hides itself.
class WaiterTipPanel : public Component {
 public:
  void ShowTip(Vec2 position, int tip);

  Label* tipText = nullptr;
};

/// Sends a waiter who is on duty to each meal as it starts, and banks the tip.
class EmployeeMgr : public SceneSingleton<EmployeeMgr> {
 public:
  /// False, and no tip, when nobody on duty is free.
  bool StartServingOrder(const Customer& customer, const MenuData& menu);
  /// The waiter's figure, made on first use. Null for an unknown key.
  Employee* GetEmployee(const std::string& key);
  /// Ends every service, whoever it is that was driven away.
  void ForceLeave();
  void Release(const std::string& key);

  Template<Employee> employeeTemplate;
  Pool<WaiterTipPanel> poolingTipPanels;

 private:
  Employee* FindEmployee(const std::string& key) const;
  Employee* PickFreeEmployee();

  std::vector<Employee*> poolingEmployees;
};
