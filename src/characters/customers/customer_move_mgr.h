#pragma once

#include "characters/customers/customer.h"
#include "characters/customers/customer_state_mgr.h"
#include "characters/walker.h"

/// A customer's legs, which are as quick as its kind's habits make them.
class CustomerMoveMgr : public Walker {
 public:
  void InitMgr(Customer& owner) { customer = &owner; }

 private:
  float Speed() const override {
    return Walker::Speed() * customer->stateMgr->GetMultiMovingSpeed();
  }

  Customer* customer = nullptr;
};
