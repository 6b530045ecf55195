/*
 * Two script commands that run the game until customers have left or money has been dropped, and
 * fail when that does not happen in time.
 */
#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "engine/scene/node.h"
#include "playtest/command.h"
#include "world/wealth/wealth_mgr.h"

namespace playtest {
namespace {

/// Longer than any visit, also for the last of a full line.
constexpr double kLongestVisitSec = 900;

const Command kExpectNobodyStuck("expect-nobody-stuck", [](Session& session, const Arguments&) {
  if (!CustomerMgr::Instance()) throw Failure("there are no customers outside the bakery scene");
  // A copy of who is here now, so that guests who arrive during the wait do not prolong it.
  std::vector<Customer*> staying = CustomerMgr::Instance()->curCustomers;
  const auto allLeft = [&staying] {
    // Whoever has been hidden once is struck off for good, so what remains at the timeout has been
    // shown at each check.
    std::erase_if(staying, [](const Customer* customer) { return !customer->IsShown(); });
    return staying.empty();
  };
  if (session.RunUntil(allLeft, kLongestVisitSec)) return;
  const Customer& stuck = *staying.front();
  throw Failure("{} is stuck in the {}, {}", stuck.GetNode().Name(), stuck.curFacilitType,
                stuck.customerState);
});

const Command kUntilPaid("until-paid SECONDS", [](Session& session, const Arguments& arguments) {
  const WealthMgr* wealth = WealthMgr::Instance();
  if (!wealth) throw Failure("nobody pays outside the bakery scene");
  // Only a rise above this counts, so money already lying about does not pass.
  const int before = wealth->spawnedWealth();
  if (!session.RunUntil([&] { return wealth->spawnedWealth() > before; }, arguments.Seconds(0))) {
    throw Failure("no money was dropped");
  }
});

}  // namespace
}  // namespace playtest
