/*
 * Runs a visit to the garden as a chain of steps. A step with nothing to wait for calls NextBehave
 * itself, within the same call; the others hand an action the step that it is to send when done.
 */
#include "characters/customers/actions/seat_actions.h"
#include "characters/customers/actions/stroll_actions.h"
#include "characters/customers/actions/take_away_actions.h"
#include "characters/customers/customer.h"
#include "characters/customers/customer_anim_mgr.h"
#include "characters/customers/customer_behaviour.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "kitchen/menus/menu_catalogue.h"
#include "world/facilities/facility.h"

namespace {

constexpr int kPayForHappyPercent = 31;

}  // namespace

void CustomerGardenBehaviour::NextBehave(BehaveType step) {
  using enum BehaveType;
  const CustomerActionMgr& actions = *customer->actionMgr;
  switch (step) {
    case take_away:
      // Once in the coffee queue, it is the machine that sends the next step.
      if (!actions.Get<CustomerTakeAwayAction>().TakeAway()) NextBehave(search_place);
      return;
    case pay_for_take_away:
      // The cup appears only now, when the coffee is there to be paid for.
      customer->animMgr->coffeeObj->SetActive(true);
      PayFor(customer->menuData);
      GrowFonder();
      return NextBehave(search_place);
    case search_place:
      customer->TakePlace(customer->CurFacility().GetTakePlace());
      return NextBehave(take_place);
    case take_place:
      // With no free seat the happy while and its payment are skipped.
      if (!customer->takePlace) return NextBehave(look_round);
      return actions.Get<CustomerTakePlaceAction>().TakePlace(*customer->takePlace, happy);
    case happy: return actions.Get<CustomerHappyAction>().BeHappy(pay_for_happy);
    case pay_for_happy:
      // A draw of 30 pays and one of 31 does not.
      if (Random::Range(0, 100) < kPayForHappyPercent) {
        PayFor(MenuLoader::Instance().GetRandomMenu(FacilityType::garden));
      }
      return NextBehave(check_take_off);
    case check_take_off:
      // When the customer stays seated, no step is sent from here.
      if (TryGetUp()) NextBehave(look_round);
      return;
    case look_round: return actions.Get<CustomerLookAroundAction>().LookAround(leave);
    case leave: return customer->Leave();
    // Steps that only the bakery has end up here.
    default: return;
  }
}
