#pragma once

#include "characters/char_direction.h"
#include "characters/customers/behave_type.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "world/facilities/facility_type.h"

class CustomerActionMgr;
class CustomerAnimMgr;
class CustomerBehaviourMgr;
class CustomerEmotionMgr;
class CustomerMoveMgr;
class CustomerStateMgr;
class Facility;
class FacilityPlace;
class TakePlace;
struct CustomerData;
struct MenuData;
struct UserCustomerState;

NAMED_ENUM(CustomerState, waiting, movingToSit, ordering, waitOrder, havingMeal, movingToTakeAway,
           movingToPlace, movingToExit);

/// One ordinary visitor, pooled by `CustomerMgr`. A facility spawns it and lets it in; from there
/// that facility's behaviour leads it from step to step, and its actions do each step's work.
class Customer : public Component {
 public:
  void Init();
  /// Makes it a customer of this kind, before it spawns.
  void SetCustomerData(const CustomerData& data, UserCustomerState& state);
  void Spawn(Vec2 position);
  void ActiveCustomer(bool active) { SetActive(active); }

  void EnterFacility(FacilityType fType);
  void ExitFacility();
  /// The facility that it is in, or on its way to.
  Facility& CurFacility() const;

  Vec2 Position() const;
  void MoveTo(Vec2 position, Action onArrival = {});
  void SetDirection(CharDirection direction);

  /// Reserves the seat; null only forgets the one it has.
  void TakePlace(::TakePlace* seat);
  /// Gets up, which lets the facility seat the next in line.
  void TakeOffPlace();
  void SetMenu(const MenuData* menu) { menuData = menu; }
  /// The cashier has handed over a packed order.
  void EndTakeAway();
  void SetCustomerState(CustomerState state) { customerState = state; }

  /// The one way into a step of the visit. Ignored once the customer is leaving.
  void NextBehave(BehaveType step);
  /// Walks out by the exit. It must have got up already.
  void Leave();
  /// Drops whatever it is doing, unpaid, and walks out by the entrance.
  void ForceLeave(ForceLeaveType type);

  CustomerAnimMgr* animMgr = nullptr;
  CustomerStateMgr* stateMgr = nullptr;
  CustomerBehaviourMgr* behaviourMgr = nullptr;
  CustomerActionMgr* actionMgr = nullptr;
  CustomerMoveMgr* moveMgr = nullptr;
  CustomerEmotionMgr* emotionMgr = nullptr;

  const CustomerData* customerData = nullptr;
  UserCustomerState* userCustomerState = nullptr;
  FacilityType curFacilitType = FacilityType::bakery;
  CustomerState customerState = CustomerState::waiting;
  bool entered = false;
  bool leaving = false;
  ::TakePlace* takePlace = nullptr;
  /// What it ordered last.
  const MenuData* menuData = nullptr;

 private:
  void FreeSeat();
  void WalkOut(const FacilityPlace* door);
};
