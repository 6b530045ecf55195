#pragma once

#include <string>

#include "characters/customers/customer_action_type.h"
#include "engine/scene/component.h"

struct CustomerData;

/// How quickly a customer walks and eats.
struct CustomerStateData {
  float movingSpeed = 1;
  /// Multiplies the length of a meal, so less is quicker.
  float eatingSpeed = 1;
};

/// The habits that change a customer's pace for one visit. Unlike the others, a regular's adds to
/// its kind's normal one.
class CustomerStateMgr : public Component {
 public:
  void SetCustomerData(const CustomerData& data) { customerData = &data; }
  void Spawn();
  /// `value` is a percentage. Habits that are not about pace change nothing.
  void AddEffect(CustomerActionType type, const std::string& value);

  float GetMultiMovingSpeed() const { return customerStateData.movingSpeed; }
  float GetMultiEatingSpeed() const { return customerStateData.eatingSpeed; }

 private:
  const CustomerData* customerData = nullptr;
  CustomerStateData customerStateData;
};
