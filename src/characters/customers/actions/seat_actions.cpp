/*
 * Seats a customer, lets it be happy for a while, and holds it at its table for repeat orders.
 * Walking and being happy send the next step when they end, while TakeOffPlace sends one only when
 * it answers no.
 */
#include "characters/customers/actions/seat_actions.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "characters/customers/customer_emotions.h"
#include "characters/customers/customer_move_mgr.h"
#include "world/furniture/take_place.h"

namespace {

constexpr float kHappySec = 7;

}  // namespace

void CustomerTakePlaceAction::TakePlace(const ::TakePlace& seat, BehaveType next) {
  customer->MoveTo(seat.Position(), [this, &seat, next] {
    customer->animMgr->PlayAnim(CustomerAnimType::idle);
    customer->SetDirection(seat.direction);
    customer->moveMgr->SetPosition(true, seat.Position());
    customer->NextBehave(next);
  });
}

Routine CustomerHappyAction::processHappy(BehaveType next) {
  customer->emotionMgr->PlayEmotion(EmotionType::happy);
  co_await Seconds(kHappySec);
  customer->NextBehave(next);
  customer->emotionMgr->StopEmotion(EmotionType::happy);
}

void CustomerHappyAction::ForceLeave(ForceLeaveType type) {
  // Stopping the routine skips its last line, so the emotion is ended here as well.
  customer->emotionMgr->StopEmotion(EmotionType::happy);
  CustomerAction::ForceLeave(type);
}

bool CustomerStraightOrderAction::TakeOffPlace() {
  if (customer->curFacilitType == FacilityType::garden) return true;
  // With orderCount 3, the first two calls send the customer back to order, and the third resets
  // the count and lets it get up.
  if (++ordersMade < orderCount) {
    customer->NextBehave(BehaveType::order);
    return false;
  }
  ordersMade = 0;
  return true;
}
