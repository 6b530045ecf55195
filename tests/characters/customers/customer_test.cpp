/*
 * Follows single customers through whole visits: coming in, sitting, ordering, eating, paying and
 * leaving, along with the ways a visit is cut short. Most tests start a settled game, invite a
 * customer through CafeTest and then check its state, its seat and the floor at chosen times.
 * Others change a customer's kind or its table row first, to see how habits alter pay and pace.
 * Figures are used again for later customers, and several tests rely on getting the same object
 * back.
 */
#include "characters/customers/actions/pay_actions.h"
#include "characters/customers/cafe_test.h"
#include "characters/customers/customer_anim_mgr.h"
#include "characters/customers/customer_catalogue.h"
#include "characters/customers/customer_emotions.h"
#include "characters/customers/customer_state_mgr.h"
#include "characters/effect_detail.h"
#include "core/player/user_customer_loader.h"
#include "core/player/user_menu_loader.h"
#include "engine/base/resources.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/benefits/benefit_mgr.h"
#include "world/furniture/plate.h"
#include "world/furniture/take_place.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Trait = CustomerActionType;
using enum CustomerState;

bool IsAngry(const Customer& customer) {
  return customer.emotionMgr->GetCustomerEmotion(EmotionType::angry)->IsShown();
}

TEST_F(CafeTest, ACustomerSitsOrdersEatsPaysAndLeaves) {
  Play("start-settled");
  Customer& fox = Invite("fox");
  ASSERT_TRUE(Reaches(fox, waitOrder));
  const TakePlace& seat = *fox.takePlace;
  EXPECT_EQ(fox.Position(), seat.Position());
  EXPECT_EQ(fox.animMgr->GetCharDirection(), seat.direction);

  // The wait before ordering varies; anything from 0.98 to 2.02 seconds passes.
  EXPECT_NEAR(SecondsUntil(fox, ordering), 1.5, 0.52);
  // Nobody taps here, so this is the time after which an order is taken by itself.
  EXPECT_NEAR(SecondsUntil(fox, havingMeal), 20, 0.4);
  Play("expect-no OrderBubble");
  EXPECT_EQ(seat.objWithTakePlace->curMenuData, fox.menuData);

  // The two runs of 9.9 and 0.2 seconds close in on a meal of ten seconds: nothing is paid just
  // before, and all of it just after.
  RunSeconds(9.9);
  EXPECT_THAT(OnTheFloor(), IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(OnTheFloor(), ElementsAre(CurrentBenefits().GetPayGoldWithBenefit(*fox.menuData)));
  EXPECT_EQ(fox.userCustomerState->favorite, 1);
  // Paying gives up the seat at once, while the fox itself is still on its way out.
  EXPECT_NE(seat.customer, &fox);
  EXPECT_TRUE(IsGoneSoon(fox));
}

TEST_F(CafeTest, AutoAcceptTakesAWaitingOrderAfterItsEffect) {
  Play("start-settled");
  Customer& fox = Invite("fox");
  ASSERT_TRUE(Reaches(fox, ordering));
  BenefitMgr::Instance()->benefitState.expertMultiAutoOrderValue = 1;
  // The value is written straight into the state, and UpdateBenefit is what makes the game act on
  // it for an order that is already waiting.
  BenefitMgr::Instance()->UpdateBenefit();
  EXPECT_NEAR(SecondsUntil(fox, havingMeal), 0.8, 0.05);
}

TEST_F(CafeTest, InATutorialOnlyATapTakesTheOrderAndTheMealIsShort) {
  Play("start-settled");
  TutorialMgr::Instance()->isTutorialing = true;
  Customer& fox = Invite("fox");
  ASSERT_TRUE(Reaches(fox, ordering));
  BenefitMgr::Instance()->benefitState.expertMultiAutoOrderValue = 1;
  BenefitMgr::Instance()->UpdateBenefit();
  // Waiting 25 seconds outlasts the 20 after which an order is otherwise taken, and auto accept is
  // on as well, yet the bubble must still be there to tap. The coin then has to fall between 2.8
  // and 3.1 seconds after the tap, against ten for a usual meal.
  Play("wait 25\ntap OrderBubble\nwait 2.8\nexpect-no gold_drop\nuntil gold_drop 0.3");
}

TEST_F(CafeTest, HabitsDecideHowACustomerPays) {
  struct Case {
    Trait normal;
    const char* normalValue;
    Trait regular;
    const char* regularValue;
    bool isRegular;
    std::vector<int> gold;
    size_t crystals = 0;
    size_t follows = 0;
  };
  // A many_tip of 3 pays the price three times, as 10, 10, 10. For a regular, multi_tip takes its
  // place: 10 and 25 per cent make 12.5, cut down to one coin of 12. The normal habit is not
  // simply dropped for regulars, as the row with pay_crystal at 100 still yields its crystal. The
  // last two rows differ only in isRegular, which decides whether pay_follow counts.
  const Case cases[] = {
      {Trait::many_tip, "3", Trait::multi_tip, "25", false, {10, 10, 10}},
      {Trait::many_tip, "3", Trait::multi_tip, "25", true, {12}},
      {Trait::many_tip, "", Trait::straight_order, "4", true, {10}},
      {Trait::pay_crystal, "100", Trait::moving_speed, "0", true, {10}, 1},
      {Trait::pay_crystal, "0", Trait::moving_speed, "100", true, {10}, 0},
      {Trait::eating_speed, "50", Trait::pay_follow, "100", true, {10}, 0, 1},
      {Trait::eating_speed, "50", Trait::pay_follow, "100", false, {10}},
  };

  Play("start-settled");
  Customer& fox = Invite("fox");
  // A copy, so that the rows below do not alter the catalogue's own fox.
  CustomerData kind = *fox.customerData;
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    kind.normalActionType = c.normal;
    kind.normalActionValue = c.normalValue;
    kind.regularActionType = c.regular;
    kind.regularActionValue = c.regularValue;
    fox.userCustomerState->regular = c.isRegular;
    // Has to follow the changes to the kind and to the regular flag, so that each row pays by its
    // own habits.
    fox.SetCustomerData(kind, *fox.userCustomerState);

    fox.actionMgr->Get<CustomerPayAction>().Pay(10);
    EXPECT_EQ(OnTheFloor(), c.gold);
    EXPECT_THAT(OnTheFloor(WealthType::crystal), SizeIs(c.crystals));
    EXPECT_THAT(OnTheFloor(WealthType::follow), SizeIs(c.follows));
    // Clears the floor, or the next row would count these drops as its own.
    for (Wealth* drop : WealthMgr::Instance()->Drops()) drop->ActiveWealth(false);
  }
}

// A habit's value that it could not read faults its row once, as the table is read, and no visit
// reads it again.
TEST_F(CafeTest, AHabitValueThatIsNoNumberCostsItsRowOnceAsTheTableIsRead) {
  struct Case {
    const char* habit;  ///< "normal" or "regular".
    const char* type;
    const char* value;
    const char* fault;  ///< Empty for a sound row.
  };
  // What counts as sound depends on the habit. A many_tip needs a whole number, so "2.5" fails,
  // while a multi_tip takes a fraction and a thousands comma. Habits such as straight_order and
  // normal use no number, so an empty or odd value does no harm there.
  const Case cases[] = {
      {"regular", "multi_tip", "lots", "expected a number"},
      {"regular", "eating_speed", "", "expected a number"},
      {"normal", "many_tip", "2.5", "expected a whole number"},
      {"normal", "straight_order", "", ""},
      {"normal", "multi_tip", "1,250.5", ""},
      {"normal", "normal", "anything", ""},
  };
  const Json::Array rows = *Json::Parse(*Resources::LoadText("Json/CustomerData"))->AsArray();
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} \"{}\"", c.habit, c.type, c.value));
    // Starts from the untouched rows each time, so a single fault is in the table at once.
    Json::Array changed = rows;
    // Index 1 is the fox, which the error message calls row 2 because it counts from 1.
    changed[1].Set(fmt::format("{}ActionType", c.habit), c.type);
    changed[1].Set(fmt::format("{}ActionValue", c.habit), c.value);
    Options().replacedResources["Json/CustomerData"] = Json(changed).Dump();
    // The catalogue is read anew after a restart; without it the replaced table would go
    // unnoticed.
    Restart();
    const CustomerData* fox = CustomerLoader::Instance().GetCustomerData("fox");
    if (*c.fault) {
      EXPECT_TRUE(
          TakeError(fmt::format("Json/CustomerData, row 2, {}ActionValue: {}", c.habit, c.fault)));
      EXPECT_EQ(fox, nullptr);
    } else {
      EXPECT_NE(fox, nullptr);
    }
    // A neighbouring row must survive whether or not the fox's row was refused.
    EXPECT_NE(CustomerLoader::Instance().GetCustomerData("rabbit"), nullptr);
  }
}

TEST_F(CafeTest, PaceHabitsAddUpAndLastOneVisit) {
  Play("start-settled");
  Customer& fox = Invite("fox");
  // Bound to the row itself, so it still means the plain fox after the customer has been given
  // another kind.
  const CustomerData& plain = *fox.customerData;
  CustomerData quick = plain;
  quick.normalActionType = quick.regularActionType = Trait::eating_speed;
  quick.normalActionValue = "20";
  quick.regularActionValue = "30";
  fox.userCustomerState->regular = true;

  fox.SetCustomerData(quick, *fox.userCustomerState);
  fox.Spawn({0, 0});
  // Twenty and thirty per cent are added before they are taken off, which leaves 0.5. Taking them
  // off one after the other would leave 0.8 times 0.7, or 0.56.
  EXPECT_FLOAT_EQ(fox.stateMgr->GetMultiEatingSpeed(), 0.5f);
  fox.SetCustomerData(plain, *fox.userCustomerState);
  // A new visit starts from a multiplier of 1, though the fox is still marked as a regular.
  fox.Spawn({0, 0});
  EXPECT_EQ(fox.stateMgr->GetMultiEatingSpeed(), 1);

  EffectDetail detail;
  CustomerMgr::Instance()->GetCustomerActionInfo(Trait::eating_speed).SetEffectDetail(detail, "20");
  EXPECT_THAT(detail.contents, testing::HasSubstr("20%"));
}

TEST_F(CafeTest, AHungryKindOrdersAgainFromItsSeat) {
  Play("start-settled");
  Customer& pig = Invite("pig");
  // The number of orders is read from the pig's row, but the count of coins below is fixed at 2,
  // so a change to that row needs a change there.
  for (int order = 0; order < std::stoi(pig.customerData->normalActionValue); ++order) {
    ASSERT_TRUE(Reaches(pig, ordering));
    Play("wait 0.5\ntap OrderBubble");
    EXPECT_EQ(pig.customerState, havingMeal);
  }
  // Long enough for the last meal of ten seconds to end; the seat is kept between the orders and
  // given up after this one.
  RunSeconds(10.1);
  EXPECT_EQ(pig.takePlace, nullptr);
  EXPECT_THAT(OnTheFloor(), SizeIs(2));
}

class DrivenOffTest : public CafeTest, public testing::WithParamInterface<CustomerState> {};

// Runs once for each state listed at At. A customer driven off must leave nothing behind in any of
// them: no order, no coin, no favour and no claim on the seat.
TEST_P(DrivenOffTest, LeavesAngryAndUnpaidAndFreesTheSeat) {
  Play("start-settled");
  Customer& fox = Invite("fox");
  // Comes while the fox has the seat, so it can show who gets that seat next.
  const Customer& next = Invite("rabbit");
  const TakePlace* seat = fox.takePlace;
  ASSERT_TRUE(Reaches(fox, GetParam()));
  // Some way into the state but not out of it: waitOrder lasts at least 0.98 seconds by the first
  // test's bounds.
  RunSeconds(0.8);

  fox.ForceLeave(ForceLeaveType::rude_smell);
  EXPECT_TRUE(IsAngry(fox));
  // No time has passed since ForceLeave, so the seat has to change hands within that call.
  EXPECT_EQ(next.takePlace, seat);
  // With the 0.8 seconds above this makes 2.9, past the 2.02 by which a waiting customer would
  // have ordered. A timer left running would show its bubble here.
  Play("wait 2.1\nexpect-no OrderBubble");
  ASSERT_TRUE(IsGoneSoon(fox));
  EXPECT_THAT(OnTheFloor(), IsEmpty());
  EXPECT_EQ(fox.userCustomerState->favorite, 0);

  // The hedgehog is given the fox's old figure, so fox now refers to the new visitor and shows
  // whether the flags and the mood were reset.
  ASSERT_EQ(&Invite("hedgehog"), &fox);
  EXPECT_FALSE(fox.leaving || fox.entered || IsAngry(fox));
}

INSTANTIATE_TEST_SUITE_P(At, DrivenOffTest,
                         testing::Values(movingToSit, waitOrder, ordering, havingMeal));

TEST_F(CafeTest, OneLastSeenInTheGardenStillLeavesByTheBakeryDoor) {
  Play("furnish\nstart-settled");
  Customer& fox = Invite("fox", FacilityType::garden);
  ASSERT_TRUE(Reaches(fox, movingToSit));
  fox.ForceLeave(ForceLeaveType::release_interior);
  EXPECT_FALSE(IsAngry(fox));
  ASSERT_TRUE(IsGoneSoon(fox));

  // The same figure must come back, or nothing left over from the garden visit would be put to the
  // test.
  ASSERT_EQ(&Invite("fox"), &fox);
  // Sent off right after the invitation, before it has walked anywhere that could correct its idea
  // of where it is.
  fox.ForceLeave(ForceLeaveType::release_interior);
  ASSERT_TRUE(IsGoneSoon(fox));
  const Vec2 door = Cafe().GetFacilityPlace(FacilityPlaceType::entrance)->Position();
  EXPECT_LT(Distance(fox.Position(), door), 0.5f);
}

TEST_F(CafeTest, OneSentOffAsItsStrollBeginsDoesLeave) {
  Play("start-settled");
  // With every sight under its feet, the first stop is reached without a walk.
  for (auto* point : Cafe().GetNode().FindAllInChildren<LookAroundPoint>()) {
    point->GetNode().SetLocalPosition({0, 1});
    point->radius = 0;
    // Equal bounds make the stay exactly one second, with no chance left in it.
    point->waitMinSec = point->waitMaxSec = 1;
  }
  Customer& fox = Invite("fox");
  ASSERT_TRUE(Reaches(fox, movingToSit));
  // Puts the fox on the stop itself, so that its stroll begins with an arrival and not a walk.
  fox.GetNode().SetPosition(Cafe().GetRandomLookAroundPoint()->RandomPosition());
  fox.NextBehave(BehaveType::pay_for_take_away);
  // Called in the same moment as NextBehave. Leaving has to win over the stroll that has just
  // begun.
  fox.Leave();
  EXPECT_TRUE(IsGoneSoon(fox));
}

TEST_F(CafeTest, NoMenuMeansNoOrderAndNoKindMeansNoCustomer) {
  Play("start-settled");
  // Calls the facility directly, because the Invite helper expects success.
  EXPECT_FALSE(Cafe().Invite("dragon"));
  EXPECT_THAT(CustomerMgr::Instance()->curCustomers, IsEmpty());

  UserMenuLoader::Instance().GetUserMenuState("country_loaf")->own = false;
  // Ownership alone is not enough; the menu is rebuilt from it here, before the pig comes in.
  UserMenuLoader::Instance().UpdateMenu();
  Customer& pig = Invite("pig");
  ASSERT_TRUE(IsGoneSoon(pig));
  EXPECT_THAT(OnTheFloor(), IsEmpty());
  EXPECT_EQ(pig.userCustomerState->favorite, 0);
}

TEST_F(CafeTest, AGardenGuestBuysCoffeeSitsHappilyAndLeaves) {
  Play("furnish\nstart-settled");
  Customer& fox = Invite("fox", FacilityType::garden);
  ASSERT_TRUE(RunUntil([&] { return fox.animMgr->coffeeObj->IsShown(); }));
  // The coffee is paid for by the time it is in hand, before the guest has sat down to enjoy it.
  EXPECT_THAT(OnTheFloor(), SizeIs(1));

  const CustomerEmotion& happy = *fox.emotionMgr->GetCustomerEmotion(EmotionType::happy);
  ASSERT_TRUE(RunUntil([&] { return happy.IsShown(); }));
  RunSeconds(5.1);
  // The happy mood ends first and the seat is kept a little longer: still taken 5.1 seconds after
  // the mood began, free two seconds later.
  EXPECT_FALSE(happy.IsShown());
  EXPECT_NE(fox.takePlace, nullptr);
  RunSeconds(2);
  EXPECT_EQ(fox.takePlace, nullptr);
  EXPECT_TRUE(IsGoneSoon(fox));
}

}  // namespace
