#pragma once

#include "characters/figure.h"
#include "characters/special/special_customer_catalogue.h"

/// A special customer's looks: the flip-books of its kind.
class SpecialCustomerAnimMgr : public Figure {
 public:
  void InitMgr(const SpecialCustomerData& data) { specialCustomerData = &data; }
  void Spawn();
  /// Ignored while that animation plays. One that does not loop ends in `endCallback`, or else in
  /// `idle`.
  void PlayAnim(SpecialCustomerAnimType type, Action endCallback = {});

 private:
  const SpecialCustomerData* specialCustomerData = nullptr;
  const SpecialCustomerAnim* specialCustomerAnim = nullptr;
};
