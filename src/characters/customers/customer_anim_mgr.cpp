/*
 * Sets a customer's looks back for a new visit, and plays the frames of its kind.
 */
#include "characters/customers/customer_anim_mgr.h"

#include "characters/customers/customer.h"
#include "engine/scene/node.h"

namespace {

// Indexes count from 0, so four places sort as inside.
constexpr int kLastInsideIndex = 3;

}  // namespace

void CustomerAnimMgr::Spawn() {
  ExitFacility();
  takeAwayDisplayObj->SetActive(false);
  coffeeObj->SetActive(false);
  PlayAnim(CustomerAnimType::idle);
}

void CustomerAnimMgr::PlayAnim(CustomerAnimType type) {
  // Nothing starts on a hidden customer, so show it before calling Spawn.
  if (!IsShown()) return;
  if (const CustomerAnim* anim = customer->customerData->GetCustomerAnim(type)) {
    PlayFrames(anim->sprites);
  }
}

void CustomerAnimMgr::SetWaiting(int index) {
  if (index <= kLastInsideIndex) EnterFacility();
}

void CustomerAnimMgr::EndTakeAway() { takeAwayDisplayObj->SetActive(true); }
