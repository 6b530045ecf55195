#pragma once

#include <vector>

#include "characters/customers/behave_type.h"
#include "engine/scene/component.h"
#include "world/facilities/facility_type.h"

class Customer;
struct MenuData;

/// The course of a visit to one facility. Each step either goes on to the next at once, or starts
/// one action that sends the next when it is done.
class CustomerBehaviour : public Component {
 public:
  explicit CustomerBehaviour(FacilityType type) : facilityType(type) {}

  virtual void InitBehaviour(Customer& owner) { customer = &owner; }
  virtual void EnterFacility(FacilityType) { StartBehave(); }
  virtual void StartBehave() = 0;
  /// Ignores a step that this facility does not have.
  virtual void NextBehave(BehaveType step) = 0;
  virtual void ForceLeave(ForceLeaveType) { StopAllRoutines(); }

  const FacilityType facilityType;

 protected:
  /// Pays the menu's price in the way of the customer's kind. Without a menu there is no bill.
  void PayFor(const MenuData* menu);
  void GrowFonder();
  /// False when the customer stays for another order.
  bool TryGetUp();

  Customer* customer = nullptr;
};

/// Sit, order, eat, pay; perhaps a take-away; a look around; then the garden or the door.
class CustomerBakeryBehaviour : public CustomerBehaviour {
 public:
  CustomerBakeryBehaviour() : CustomerBehaviour(FacilityType::bakery) {}

  void StartBehave() override { NextBehave(BehaveType::take_place); }
  void NextBehave(BehaveType step) override;

 private:
  void GoToTerrace();
};

/// Perhaps a coffee; a happy while on a free seat, perhaps paid for; a look around; the gate.
class CustomerGardenBehaviour : public CustomerBehaviour {
 public:
  CustomerGardenBehaviour() : CustomerBehaviour(FacilityType::garden) {}

  void StartBehave() override { NextBehave(BehaveType::take_away); }
  void NextBehave(BehaveType step) override;
};

/// Holds a customer's behaviours, and passes steps to that of the facility which it entered last.
class CustomerBehaviourMgr : public Component {
 public:
  void InitMgr(Customer& owner);
  void EnterFacility(FacilityType fType);
  void NextBehave(BehaveType step);
  void ForceLeave(ForceLeaveType type);

 private:
  std::vector<CustomerBehaviour*> customerBehaviours;
  CustomerBehaviour* curBehaviour = nullptr;
};
