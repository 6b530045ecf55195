/*
 * Holds one customer's visit together and passes its calls to the managers found below its node.
 * Init has to run first; each visit then goes through SetCustomerData, Spawn and EnterFacility,
 * after which steps arrive through NextBehave until Leave or ForceLeave sets leaving. Both ways
 * out end in WalkOut, which takes the customer out of the facility and hands it back to
 * CustomerMgr. leaving stays set until the next Spawn, so a late callback cannot start a step.
 */
#include "characters/customers/customer.h"

#include <utility>

#include "characters/customers/actions/customer_action.h"
#include "characters/customers/customer_anim_mgr.h"
#include "characters/customers/customer_behaviour.h"
#include "characters/customers/customer_emotions.h"
#include "characters/customers/customer_mgr.h"
#include "characters/customers/customer_move_mgr.h"
#include "characters/customers/customer_state_mgr.h"
#include "characters/employees/employee_mgr.h"
#include "characters/experts/expert_mgr.h"
#include "core/player/quest_progress.h"
#include "engine/scene/node.h"
#include "progression/quests/quest_mission_type.h"
#include "services/photos/capture_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/facilities/facility_sub_mgr.h"
#include "world/furniture/take_place.h"

void Customer::Init() {
  const Node& node = GetNode();
  animMgr = node.FindInChildren<CustomerAnimMgr>();
  behaviourMgr = node.FindInChildren<CustomerBehaviourMgr>();
  moveMgr = node.FindInChildren<CustomerMoveMgr>();
  stateMgr = node.FindInChildren<CustomerStateMgr>();
  emotionMgr = node.FindInChildren<CustomerEmotionMgr>();
  actionMgr = node.FindInChildren<CustomerActionMgr>();

  // All the pointers are set before the first InitMgr, so a manager that reaches for another
  // through the customer finds it.
  animMgr->InitMgr(*this);
  behaviourMgr->InitMgr(*this);
  moveMgr->InitMgr(*this);
  emotionMgr->InitMgr();
  actionMgr->InitMgr(*this);
}

void Customer::SetCustomerData(const CustomerData& data, UserCustomerState& state) {
  // Both are kept as pointers, so they must outlive the visit.
  customerData = &data;
  userCustomerState = &state;
  stateMgr->SetCustomerData(data);
  actionMgr->SetCustomerData(data);
}

void Customer::Spawn(Vec2 position) {
  entered = false;
  leaving = false;
  // Only the bakery gives a seat before the door, so only it can lose a customer on the way in.
  curFacilitType = FacilityType::bakery;
  ActiveCustomer(true);
  GetNode().SetPosition(position);
  SetCustomerState(CustomerState::waiting);

  animMgr->Spawn();
  stateMgr->Spawn();
  emotionMgr->Spawn();
  actionMgr->Spawn();
}

void Customer::EnterFacility(FacilityType fType) {
  entered = true;
  // Set before the behaviour starts, as its steps look up their facility through CurFacility.
  curFacilitType = fType;
  SetCustomerState(CustomerState::movingToSit);
  animMgr->EnterFacility();
  behaviourMgr->EnterFacility(fType);
}

void Customer::ExitFacility() {
  animMgr->ExitFacility();
  emotionMgr->ExitFacility();
  entered = false;
}

Facility& Customer::CurFacility() const {
  return *FacilityMgr::Instance()->GetFacility(curFacilitType);
}

Vec2 Customer::Position() const { return GetNode().Position(); }

void Customer::MoveTo(Vec2 position, Action onArrival) {
  animMgr->PlayAnim(CustomerAnimType::walk);
  animMgr->FaceTowards(position);
  moveMgr->MoveTo(position, std::move(onArrival));
}

void Customer::SetDirection(CharDirection direction) { animMgr->SetDirection(direction); }

void Customer::TakePlace(::TakePlace* seat) {
  takePlace = seat;
  if (seat) seat->Taken(*this);
}

void Customer::TakeOffPlace() {
  FreeSeat();
  CurFacility().TakeOffPlace(*this);
}

void Customer::FreeSeat() {
  CaptureMgr::Instance()->StopCapture(*this);
  moveMgr->SetPosition(false);
  // The pointer is emptied before the seat is told, so a second call releases nothing.
  if (::TakePlace* seat = std::exchange(takePlace, nullptr)) seat->TakeOff();
}

void Customer::EndTakeAway() {
  CountForQuests(QuestMissionType::take_away_order_count);
  animMgr->EndTakeAway();
}

void Customer::NextBehave(BehaveType step) {
  if (!leaving) behaviourMgr->NextBehave(step);
}

void Customer::Leave() {
  if (leaving) return;
  // Set before the rest, so a step sent by anything below is ignored and a second Leave or
  // ForceLeave returns at once.
  leaving = true;
  SetCustomerState(CustomerState::movingToExit);
  actionMgr->Leave();

  Facility& facility = CurFacility();
  facility.Leave(*this);
  WalkOut(facility.facilitySubMgr->GetExit());
}

void Customer::ForceLeave(ForceLeaveType type) {
  if (leaving) return;
  if (type != ForceLeaveType::release_interior) emotionMgr->PlayEmotion(EmotionType::angry);
  leaving = true;
  behaviourMgr->ForceLeave(type);
  // Routines and movement are stopped before WalkOut begins its own walk, since a routine still
  // running could replace that walk with another.
  actionMgr->ForceLeave(type);
  moveMgr->StopMove();
  // Gives up the seat without the facility's TakeOffPlace, which getting up in the normal way
  // would call.
  FreeSeat();
  SetCustomerState(CustomerState::movingToExit);

  Facility& facility = CurFacility();
  facility.Leave(*this);
  ExpertMgr::Instance()->ForceLeave(*this);
  EmployeeMgr::Instance()->ForceLeave();
  WalkOut(facility.GetFacilityPlace(FacilityPlaceType::entrance));
}

void Customer::WalkOut(const FacilityPlace* door) {
  // Without a door the target is the customer's own position, so leaving still goes through the
  // same arrival callback.
  const Vec2 target = door ? door->Position() : Position();
  animMgr->FadeOutAt(target);
  MoveTo(target, [this] {
    ExitFacility();
    CustomerMgr::Instance()->LeaveCustomer(*this);
  });
}
