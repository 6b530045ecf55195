#pragma once

#include "characters/customers/actions/customer_action.h"

class TakePlace;

/// Walks to a seat and sits down on it.
class CustomerTakePlaceAction : public CustomerAction {
 public:
  static constexpr auto kCategory = ActionCategory::take_place;

  void TakePlace(const ::TakePlace& seat, BehaveType next);
};

/// Sits and enjoys the garden for a while.
class CustomerHappyAction : public CustomerAction {
 public:
  static constexpr auto kCategory = ActionCategory::happy;

  void BeHappy(BehaveType next) { StartRoutine(processHappy(next)); }
  void ForceLeave(ForceLeaveType type) override;

 private:
  Routine processHappy(BehaveType next);
};

/// Decides whether the customer gets up. The plain one always does.
class CustomerCheckTakeOffAction : public CustomerAction {
 public:
  static constexpr auto kCategory = ActionCategory::check_take_off;

  using CustomerAction::CustomerAction;

  /// A variant that answers no sends the next step itself.
  virtual bool TakeOffPlace() { return true; }
  virtual bool CheckTakeAway() { return RequestBakeryTakeAway(); }
};

/// Stays at its bakery table until it has ordered a number of times.
class CustomerStraightOrderAction : public CustomerCheckTakeOffAction {
 public:
  CustomerStraightOrderAction() : CustomerCheckTakeOffAction(CustomerActionType::straight_order) {}

  void SetActionData(const CustomerActionData& data) override { orderCount = data.Count(); }
  void Spawn() override { ordersMade = 0; }
  bool TakeOffPlace() override;

 private:
  int orderCount = 1;
  int ordersMade = 0;
};
