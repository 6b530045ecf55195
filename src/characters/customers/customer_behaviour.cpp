/*
 * Holds the steps that visits to different facilities share, and the manager that passes each step
 * to the current facility's behaviour.
 */
#include "characters/customers/customer_behaviour.h"

#include "characters/customers/actions/pay_actions.h"
#include "characters/customers/actions/seat_actions.h"
#include "characters/customers/customer.h"
#include "characters/customers/customer_catalogue.h"
#include "core/player/user_customer_loader.h"
#include "engine/scene/node.h"
#include "world/benefits/benefit_state.h"

void CustomerBehaviour::PayFor(const MenuData* menu) {
  if (!menu) return;
  // The benefits are worked into the price here, before the pay action receives it.
  const int price = CurrentBenefits().GetPayGoldWithBenefit(*menu);
  customer->actionMgr->Get<CustomerPayAction>().Pay(price);
}

void CustomerBehaviour::GrowFonder() {
  UserCustomerLoader::Instance().FavoriteUp(customer->customerData->key, 1);
}

bool CustomerBehaviour::TryGetUp() {
  // The place is given up only after the action agrees. On false the customer keeps it, and the
  // caller must not go on to the next step.
  if (!customer->actionMgr->Get<CustomerCheckTakeOffAction>().TakeOffPlace()) return false;
  customer->TakeOffPlace();
  return true;
}

void CustomerBehaviourMgr::InitMgr(Customer& owner) {
  // The list is gathered once, so the behaviours must be on the node or below it by now.
  customerBehaviours = GetNode().FindAllInChildren<CustomerBehaviour>();
  for (CustomerBehaviour* behaviour : customerBehaviours) behaviour->InitBehaviour(owner);
}

void CustomerBehaviourMgr::EnterFacility(FacilityType fType) {
  const auto found = std::ranges::find(customerBehaviours, fType, &CustomerBehaviour::facilityType);
  if (found != customerBehaviours.end()) curBehaviour = *found;
  // Until a first facility has matched there is no current behaviour, and steps are dropped.
  if (curBehaviour) curBehaviour->EnterFacility(fType);
}

void CustomerBehaviourMgr::NextBehave(BehaveType step) {
  if (curBehaviour) curBehaviour->NextBehave(step);
}

void CustomerBehaviourMgr::ForceLeave(ForceLeaveType type) {
  if (curBehaviour) curBehaviour->ForceLeave(type);
}
