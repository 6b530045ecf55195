/*
 * Leads a customer through the bakery: seat, order, meal and payment, then take-away, a stroll,
 * and the garden or the door. NextBehave picks the action for a step and often hands it the step
 * to follow. Steps that take time come back later through the customer, while instant ones call
 * NextBehave here directly.
 */
#include "characters/customers/actions/meal_actions.h"
#include "characters/customers/actions/seat_actions.h"
#include "characters/customers/actions/stroll_actions.h"
#include "characters/customers/actions/take_away_actions.h"
#include "characters/customers/customer.h"
#include "characters/customers/customer_behaviour.h"
#include "core/player/user_facility_loader.h"
#include "engine/base/random.h"
#include "world/facilities/facility.h"

namespace {

constexpr float kGardenChanceInTen = 9;

}  // namespace

void CustomerBakeryBehaviour::NextBehave(BehaveType step) {
  using enum BehaveType;
  const CustomerActionMgr& actions = *customer->actionMgr;
  switch (step) {
    case take_place:
      if (!customer->takePlace) return NextBehave(look_round);
      return actions.Get<CustomerTakePlaceAction>().TakePlace(*customer->takePlace, order);
    case order: return actions.Get<CustomerOrderAction>().Order(OrderType::dine_in, dine_in);
    // Order sends dine_in only after it has found a menu, so menuData is not null here.
    case dine_in: return actions.Get<CustomerDineInAction>().DineIn(*customer->menuData, pay);
    case pay:
      GrowFonder();
      PayFor(customer->menuData);
      return NextBehave(check_take_off);
    case check_take_off:
      // On false nothing is sent from here, so whatever keeps the customer seated has to send the
      // next step, as CustomerStraightOrderAction does with order.
      if (TryGetUp()) NextBehave(take_away);
      return;
    case take_away:
      // Once in the cashier's queue, it is the cashier who sends the next step.
      if (!actions.Get<CustomerTakeAwayAction>().TakeAway()) NextBehave(look_round);
      return;
    case pay_for_take_away: PayFor(customer->menuData); return NextBehave(look_round);
    case look_round: return actions.Get<CustomerLookAroundAction>().LookAround(go_to_terrace);
    case go_to_terrace: return GoToTerrace();
    case leave: return customer->Leave();
    default: return;
  }
}

void CustomerBakeryBehaviour::GoToTerrace() {
  const FacilityPlace* gate =
      customer->CurFacility().GetFacilityPlace(FacilityPlaceType::enterance_to_garden);
  const bool open =
      gate && UserFacilityLoader::Instance().CheckActiveFacility(FacilityType::garden);
  // With the garden open, a draw below 9 goes there and 9 or more leaves, which makes nine in ten.
  if (!open || Random::Range(0.f, 10.f) >= kGardenChanceInTen) return NextBehave(BehaveType::leave);
  customer->actionMgr->Get<CustomerMoveToFacilityAction>().MoveTo(FacilityType::garden,
                                                                  gate->Position());
}
