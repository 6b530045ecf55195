/*
 * Habits for running the café: taking orders, picking up money, inviting customers and visiting
 * the garden. Each does one thing at a time and returns whether it acted, and its priority decides
 * who is asked first. The trip to the garden and the way back are separate habits, linked only by
 * the area that the player is in.
 */
#include "playtest/autoplay/player.h"
#include "playtest/autoplay/purse.h"
#include "world/bakery/bakery_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/orders/order_mgr.h"
#include "world/wealth/wealth_mgr.h"

namespace playtest {
namespace {

/// Enough waiting at the door that no seat stays empty for long.
constexpr size_t kWantedLine = 2;
constexpr double kGardenVisitEverySec = 90;

const Habit kTakeOrders("take orders", Priority::serve, [](Player& player) {
  for (const OrderPanel* order :
       OrderMgr::Instance()->poolingOrderStatePanels.at(OrderType::dine_in).All()) {
    if (order->IsShown() && player.Tap(order->curInfoPanel->GetNode())) return true;
  }
  return false;
});

// The habits that serve do the rest, and when they are done the player walks back.
const Habit kLookInOnGarden("look in on the garden", Priority::errand, [](Player& player) {
  return player.IsIn(AreaType::bakery) && OwnsGarden() &&
         player.Every(kGardenVisitEverySec, "garden") && player.GoTo(AreaType::garden, "GardenBtn");
});

const Habit kLeaveGarden("leave the garden", Priority::idle, [](Player& player) {
  // Being idle work, this is reached only when no habit of a more urgent priority had anything to
  // do in the garden.
  return player.IsIn(AreaType::garden) && player.GoTo(AreaType::bakery, "BakeryBtn");
});

const Habit kInvite("invite", Priority::idle, [](Player& player) {
  const Facility* bakery = FacilityMgr::Instance()->GetFacility(FacilityType::bakery);
  // The cast is to a reference, so a bakery run by another kind of manager would throw here
  // instead of passing for an empty line.
  const auto& line = dynamic_cast<const BakeryMgr&>(*bakery->facilitySubMgr).waitCusList;
  return player.IsIn(AreaType::bakery) && line.size() < kWantedLine && player.Tap("InviteBtn");
});

const Habit kPickUpMoney("pick up money", Priority::serve, [](Player& player) {
  for (const Wealth* drop : WealthMgr::Instance()->Drops()) {
    // Money already on the move is passed over.
    if (!drop->moving && player.Tap(drop->GetNode())) return true;
  }
  return false;
});

}  // namespace
}  // namespace playtest
