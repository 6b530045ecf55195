#pragma once

#include <map>
#include <string>
#include <vector>

#include "characters/customers/behave_type.h"
#include "characters/customers/customer_action_type.h"
#include "engine/scene/component.h"

class Customer;
struct CustomerData;

NAMED_ENUM(ActionCategory, take_place, order, dine_in, pay, check_take_off, take_away, look_round,
           move_to_facility, happy);

/// The variant that a category chose for a kind of customer, with the kind's value for it.
struct CustomerActionData {
  CustomerActionType actionType = CustomerActionType::normal;
  std::string value;

  /// An empty value counts as 1.
  int Count() const;
  /// An empty value counts as 0.
  float Percent() const;
};

/// The work of one step of a visit. The plain action of each category names it as `kCategory`, and
/// the category's other variants derive from that action.
class CustomerAction : public Component {
 public:
  explicit CustomerAction(CustomerActionType type = CustomerActionType::normal)
      : actionType(type) {}

  virtual void InitAction(Customer& owner) { customer = &owner; }
  virtual void SetActionData(const CustomerActionData&) {}
  virtual void Spawn() {}
  virtual void ForceLeave(ForceLeaveType) { StopAllRoutines(); }
  virtual void Leave() {}

  const CustomerActionType actionType;

 protected:
  /// True when the facility's take-away has put the customer in its queue.
  bool RequestTakeAway();
  /// The same, but only the bakery is asked.
  bool RequestBakeryTakeAway();

  Customer* customer = nullptr;
};

/// The variants of one action, of which one is chosen for each visit: that of a regular's habit,
/// else that of the kind's normal habit, else the plain one.
class CustomerActionCategory : public Component {
 public:
  explicit CustomerActionCategory(ActionCategory category) : actionCategory(category) {}

  void InitCategory(Customer& customer);
  void SetCustomerData(const CustomerData& data);
  /// Null when this category has no such variant.
  CustomerAction* GetCustomerAction(CustomerActionType type) const;

  const ActionCategory actionCategory;
  CustomerAction* curAction = nullptr;

 private:
  bool Choose(CustomerActionType type, const std::string& value);

  std::vector<CustomerAction*> actions;
};

/// A customer's actions, by category. A kind's character comes from the variants chosen here.
class CustomerActionMgr : public Component {
 public:
  void InitMgr(Customer& customer);
  void SetCustomerData(const CustomerData& data);
  void Spawn();
  void ForceLeave(ForceLeaveType type);
  void Leave();

  CustomerAction& GetCustomerAction(ActionCategory category) const;
  /// The chosen variant of a plain action: `Get<CustomerPayAction>().Pay(price)`.
  template <class PlainAction>
  PlainAction& Get() const {
    return dynamic_cast<PlainAction&>(GetCustomerAction(PlainAction::kCategory));
  }

 private:
  std::map<ActionCategory, CustomerActionCategory*> actionCategorieDic;
};
