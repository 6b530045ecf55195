/*
 * Holds what the kinds of rude customer share: the way out after a kick, and the refund offer.
 */
#include "characters/rude/rude_customer_behaviour.h"

#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_anim_mgr.h"
#include "characters/visitor_offer.h"
#include "engine/base/saturate.h"
#include "world/areas/area_mgr.h"

namespace {

constexpr int kRefundFactor = 5;

}  // namespace

void RudeCustomerBehaviour::SulkAndLeave() {
  // A routine left running could call `MoveTo`, whose walk animation drops the callback below and
  // with it the way out.
  StopAllRoutines();
  rudeCustomer->StopMove();
  rudeCustomer->animMgr->PlayAnim(RudeCustomerAnimType::touched, [this] { rudeCustomer->Leave(); });
}

void RudeCustomerBehaviour::OfferRefund(VisitorOffer offer) {
  if (AreaMgr::Instance()->curAreaType == AreaType::match_game) return;
  offer.itemId = "rude_refund_ad_reward";
  offer.Open();
}

// A damage of 120 gives 600. A product too large for int stops at its limit.
int RudeCustomerBehaviour::RefundFor(int damage) { return SaturatingMul(damage, kRefundFactor); }
