/*
 * Covers the garden: buying it at its sign, the rate at which visitors arrive, and the queue at
 * the coffee machine. Except for the purchase, the tests start the game, open the garden directly
 * and then change benefits or menus in memory. Customers for the machine are spawned at its first
 * waiting position, so a test can fill the queue without waiting for them to walk there.
 */
#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "core/player/user.h"
#include "core/player/user_menu_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "kitchen/menus/menu_type.h"
#include "world/benefits/benefit_mgr.h"
#include "world/garden/coffee_machine.h"
#include "world/garden/garden_mgr.h"
#include "world/garden/sale_sign.h"
#include "world/world_test.h"

namespace {

class GardenVisits : public WorldTest {
 protected:
  static GardenMgr& Mgr() { return ManagerOf<GardenMgr>(Terrace()); }
  static BenefitState& Benefits() { return BenefitMgr::Instance()->benefitState; }

  /// A customer who stands at the head of the coffee queue, with nothing else to do.
  static Customer& AtTheMachine() {
    Customer& customer = *CustomerMgr::Instance()->Invite("rabbit");
    customer.Spawn(Mgr().curCmPlace->GetWaitPosition(0));
    customer.curFacilitType = FacilityType::garden;
    return customer;
  }
};

TEST_F(GardenVisits, TheSignChargesOnlyOnce) {
  Play("set tc_udg int 125000");
  Start();
  auto& sign = *Scenes::Root().FindInChildren<FacilitySaleSignPanel>();
  EXPECT_FALSE(Terrace().IsShown());
  sign.Purchase();
  sign.Purchase();
  // One charge of 50000 leaves 75000 of the 125000, while a second would leave 25000.
  EXPECT_EQ(User::Instance().userData.gold, 75000);
  EXPECT_TRUE(Terrace().IsShown());
  EXPECT_FALSE(sign.IsShown());
}

TEST_F(GardenVisits, TheRateDropsItsFractionAndStopsAtTheLimit) {
  Start();
  OpenGarden();
  // 90 a minute is 1.5 a second, of which the whole 1 counts. One visitor comes at once and four
  // more within 4.5 seconds, which makes five.
  Benefits().auto_visit_per_min_garden = 90;
  Mgr().AddedFacility();
  EXPECT_EQ(Mgr().curCustomers.size(), 1u);
  RunSeconds(4.5);
  EXPECT_EQ(Mgr().curCustomers.size(), 5u);

  while (Mgr().curCustomers.size() < 20) ASSERT_TRUE(Terrace().Invite({}));
  // With 20 visitors the garden is full, and unlike the bakery it refuses without a toast.
  EXPECT_FALSE(Terrace().Invite({}));
  Play("expect-no Toast");
}

TEST_F(GardenVisits, TheMachineQueuesFiveAndServesThemInTurn) {
  Start();
  OpenGarden();
  Furnish(InteriorPlaceType::g_cm, "g_cm_rustic");
  // An espresso takes 6 s, so 3 s.
  Benefits().multiCmMakeSpd = 2;
  // A reference, so the sizes read below follow the live queue.
  const auto& queue = Mgr().curCmPlace->waitCustomers;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Mgr().WaitCafe(AtTheMachine()));
  EXPECT_FALSE(Mgr().WaitCafe(AtTheMachine()));

  Play("until CoffeeProgress 3\n expect CoffeeProgress 0%\n wait 0.6\n expect CoffeeProgress 17%");
  // This brings the brewing time to 2.8 of 3 seconds, so nobody has been served yet. The 0.4 after
  // it passes the mark and the first customer leaves the queue.
  RunSeconds(2.2);
  EXPECT_EQ(queue.size(), 5u);
  RunSeconds(0.4);
  EXPECT_EQ(queue.size(), 4u);
  EXPECT_TRUE(RunUntil([&] { return queue.empty(); }, 30));
  // One point for each of the five customers served.
  EXPECT_EQ(UserMenuLoader::Instance().GetUserMenuState("espresso")->point, 5);
}

TEST_F(GardenVisits, NobodyQueuesWhileThereIsNoCoffeeToSell) {
  Start();
  OpenGarden();
  auto& menus = UserMenuLoader::Instance();
  for (UserMenuState* coffee : menus.GetOwnUserMenuStates(MenuType::coffee)) coffee->own = false;
  // The own flags were changed directly on the states, so the loader has to be told to work out
  // its menu again.
  menus.UpdateMenu();
  EXPECT_FALSE(Mgr().WaitCafe(AtTheMachine()));
}

}  // namespace
