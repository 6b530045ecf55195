#pragma once

#include "characters/customers/actions/customer_action.h"
#include "world/orders/order_type.h"

class OrderPanel;
struct MenuData;

/// Chooses a menu and shows it in a bubble until the order is taken, however long that is.
class CustomerOrderAction : public CustomerAction {
 public:
  static constexpr auto kCategory = ActionCategory::order;

  /// With nothing on the menu, the customer goes on to getting up instead of to `next`.
  void Order(OrderType orderType, BehaveType next);
  void ForceLeave(ForceLeaveType type) override;

  /// The bubble, while it shows.
  OrderPanel* orderPanel = nullptr;

 private:
  Routine ProcessWaitDineInOrder(const MenuData* menu, BehaveType next);
  Callback<bool> WhenTaken(const MenuData& menu, BehaveType next);
};

/// Has the meal served and eats it.
class CustomerDineInAction : public CustomerAction {
 public:
  static constexpr auto kCategory = ActionCategory::dine_in;

  void DineIn(const MenuData& menu, BehaveType next);

 private:
  float MealSec() const;
  Routine ProceeDineIn(BehaveType next);
  void FinishDineIn(BehaveType next);
};
