#pragma once

#include "characters/customers/actions/customer_action.h"
#include "world/wealth/wealth_type.h"

/// Drops the price on the floor, in gold.
class CustomerPayAction : public CustomerAction {
 public:
  static constexpr auto kCategory = ActionCategory::pay;

  using CustomerAction::CustomerAction;

  virtual void Pay(int amount) { Drop(WealthType::gold, amount); }

 protected:
  void Drop(WealthType type, int value);
};

/// Pays the whole price several times.
class CustomerManyTipAction : public CustomerPayAction {
 public:
  CustomerManyTipAction() : CustomerPayAction(CustomerActionType::many_tip) {}

  void SetActionData(const CustomerActionData& data) override { count = data.Count(); }
  void Pay(int amount) override;

 private:
  int count = 1;
};

/// Pays a percentage more.
class CustomerMultiTipAction : public CustomerPayAction {
 public:
  CustomerMultiTipAction() : CustomerPayAction(CustomerActionType::multi_tip) {}

  void SetActionData(const CustomerActionData& data) override;
  void Pay(int amount) override;

 private:
  float factor = 1;
};

/// Pays the price, and by a chance leaves one of something rarer with it.
class CustomerPayExtraAction : public CustomerPayAction {
 public:
  CustomerPayExtraAction(CustomerActionType type, WealthType extra)
      : CustomerPayAction(type), extra(extra) {}

  void SetActionData(const CustomerActionData& data) override { chance = data.Percent(); }
  void Pay(int amount) override;

 private:
  const WealthType extra;
  float chance = 0;
};

/// Leaves crystals beside the bill.
class CustomerPayCrystalAction : public CustomerPayExtraAction {
 public:
  CustomerPayCrystalAction()
      : CustomerPayExtraAction(CustomerActionType::pay_crystal, WealthType::crystal) {}
};

/// Leaves follow points beside the bill.
class CustomerPayFollowAction : public CustomerPayExtraAction {
 public:
  CustomerPayFollowAction()
      : CustomerPayExtraAction(CustomerActionType::pay_follow, WealthType::follow) {}
};
