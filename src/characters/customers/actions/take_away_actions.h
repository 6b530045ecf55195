#pragma once

#include "characters/customers/actions/customer_action.h"

/// Asks for something to take away.
class CustomerTakeAwayAction : public CustomerAction {
 public:
  static constexpr auto kCategory = ActionCategory::take_away;

  using CustomerAction::CustomerAction;

  /// True when the customer has joined a queue, whose server will send it on.
  virtual bool TakeAway() { return RequestTakeAway(); }
};

/// Despite its name it asks like anyone else, and the cashier's chance holds for it too.
class CustomerAlwaysTakeAwayAction : public CustomerTakeAwayAction {
 public:
  CustomerAlwaysTakeAwayAction() : CustomerTakeAwayAction(CustomerActionType::always_take_away) {}
};
