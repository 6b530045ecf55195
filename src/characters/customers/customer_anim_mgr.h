#pragma once

#include "characters/customers/customer_catalogue.h"
#include "characters/figure.h"

class Customer;

/// A customer's looks: the frames of its kind, and the bag or cup that it carries out.
class CustomerAnimMgr : public Figure {
 public:
  void InitMgr(Customer& owner) { customer = &owner; }
  void Spawn();
  void PlayAnim(CustomerAnimType type);
  /// The first few of a queue sort as if they were inside.
  void SetWaiting(int index);
  void EndTakeAway();

  Node* takeAwayDisplayObj = nullptr;
  Node* coffeeObj = nullptr;

 private:
  Customer* customer = nullptr;
};
