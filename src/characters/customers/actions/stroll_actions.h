#pragma once

#include "characters/customers/actions/customer_action.h"
#include "engine/base/math.h"
#include "world/facilities/facility_type.h"

/// Strolls to two or three of the facility's sights, pausing at each.
class CustomerLookAroundAction : public CustomerAction {
 public:
  static constexpr auto kCategory = ActionCategory::look_round;

  void LookAround(BehaveType next) { StartRoutine(ProcessLookAround(next)); }
  virtual bool CheckTakeAway() { return RequestBakeryTakeAway(); }
  /// The cashier sends customers off in mid-stroll, and a further stop would replace the walk out.
  void Leave() override { StopAllRoutines(); }

 private:
  Routine ProcessLookAround(BehaveType next);
};

/// Walks out of one facility's view, and has the next facility take over.
class CustomerMoveToFacilityAction : public CustomerAction {
 public:
  static constexpr auto kCategory = ActionCategory::move_to_facility;

  /// Only the garden takes customers over.
  void MoveTo(FacilityType fType, Vec2 position);
};
