/*
 * Plays the visits of the rude customers: a skunk that drives customers out, a boar that eats
 * their meals and a raccoon that takes coins from the floor. A visit starts with an invitation to
 * RudeCustomerMgr, taps or KickOut end it early, and what was lost may then be offered back
 * several times over. The tests often write the count of losses straight into the behaviour, to
 * reach a limit without playing up to it. No offer may follow when the visitor leaves by itself,
 * or during a tutorial or the puzzle.
 */
#include "characters/rude/rude_customer.h"

#include "characters/rude/bad_smell.h"
#include "characters/rude/glutton.h"
#include "characters/rude/rude_customer_catalogue.h"
#include "characters/rude/rude_customer_mgr.h"
#include "characters/rude/thief.h"
#include "characters/visitor_test.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/areas/area_mgr.h"

namespace {

class RudeCustomerTest : public VisitorTest {
 protected:
  /// Gives its behaviour, once it has come in.
  template <class Behaviour>
  Behaviour& LetIn(const std::string& key) {
    RudeCustomerMgr::Instance()->Invite(FacilityType::bakery, key);
    rude = RudeCustomerMgr::Instance()->GetCurRudeCustomer();
    EXPECT_TRUE(RunUntil([&] { return rude->entered; }));
    return dynamic_cast<Behaviour&>(*rude->rudeCustomerBehaviour);
  }

  [[nodiscard]] bool VisitEnds(double seconds = 20) {
    return RunUntil([] { return !RudeCustomerMgr::Instance()->GetCurRudeCustomer(); }, seconds);
  }

  static void DropGold(int count, int value) {
    for (int i = 0; i < count; ++i) {
      WealthMgr::Instance()->SpawnWeatlh(FacilityType::bakery, WealthType::gold, {0, 0}, value);
    }
  }

  // Still read after a visit has ended, as kickOut does for its message.
  RudeCustomer* rude = nullptr;
};

TEST_F(RudeCustomerTest, TapsCountOnlyOnceItIsInAndNobodyElseComesMeanwhile) {
  Play("start-settled");
  RudeCustomerMgr& mgr = *RudeCustomerMgr::Instance();
  mgr.Invite(FacilityType::bakery, "no_such_kind");
  // An unknown key brings nobody and does not block the next invitation.
  EXPECT_EQ(mgr.GetCurRudeCustomer(), nullptr);

  mgr.Invite(FacilityType::bakery, "rude_skunk");
  mgr.Invite(FacilityType::bakery, "rude_boar");
  rude = mgr.GetCurRudeCustomer();
  // These eight taps would be enough to drive it out if they counted, but it is still on its way
  // in. Once inside it takes seven more without effect and goes at the eighth.
  Play("expect-no rude_boar\nwait 3\ntap rude_skunk 8");
  ASSERT_FALSE(rude->entered);
  ASSERT_TRUE(RunUntil([&] { return rude->entered; }));

  Play("tap rude_skunk 7");
  EXPECT_FALSE(rude->kicked);
  Play("tap rude_skunk");
  EXPECT_TRUE(rude->kicked);
  EXPECT_TRUE(VisitEnds());
  // No customer was lost, so there is nothing to refund.
  EXPECT_FALSE(IsOfferOpen());
}

TEST_F(RudeCustomerTest, BadSmellRefundsFiveMealsForEachCustomerLost) {
  Play("furnish\nstart-settled");
  for (int i = 0; i < 5; ++i) Invite("rabbit");
  auto& smell = LetIn<BadSmellRudeCustomerBehavour>("rude_skunk");
  ASSERT_TRUE(RunUntil([&] { return smell.forceKickOutCount == 3; }));
  rude->KickOut();
  // Three customers lost at five meals each make fifteen of the best meal.
  EXPECT_EQ(TakeOffer(), 15 * BestMeal());
}

TEST_F(RudeCustomerTest, BadSmellThatLeftByItselfOffersNothingThoughKickedOnTheWay) {
  Play("start-settled");
  Invite("rabbit");
  auto& smell = LetIn<BadSmellRudeCustomerBehavour>("rude_skunk");
  // Leaves one short of the limit, so losing the single rabbit is enough to make the skunk go.
  smell.forceKickOutCount = 14;
  ASSERT_TRUE(RunUntil([&] { return rude->leaving; }));
  // Comes after it has begun to leave, and so must not earn the offer that a kick in time would.
  rude->KickOut();
  EXPECT_TRUE(VisitEnds());
  EXPECT_FALSE(IsOfferOpen());
}

TEST_F(RudeCustomerTest, GluttonRobsADinerAndRefundsTheMealFiveTimes) {
  Play("start-settled");
  const Customer& diner = Invite("rabbit");
  auto& glutton = LetIn<GluttonyRudeCustomerBehavour>("rude_boar");
  Play("until-tappable OrderBubble\ntap OrderBubble");
  ASSERT_TRUE(RunUntil([&] { return !glutton.stoledMenuDataList.empty(); }));
  EXPECT_TRUE(diner.leaving);
  // The diner goes without paying, as its meal was taken.
  EXPECT_THAT(OnTheFloor(), testing::IsEmpty());

  // The refund is worked out from the stolen dish, with the same benefits applied, and not from
  // the best meal as with the skunk.
  const int meal = CurrentBenefits().GetGoldWithBenefit(glutton.stoledMenuDataList[0]->GetValue());
  Play("tap rude_boar 15");
  EXPECT_EQ(TakeOffer(), 5 * meal);
  EXPECT_TRUE(VisitEnds());
}

TEST_F(RudeCustomerTest, GluttonLeavesAfterItsTwentiethMealAndKeepsThem) {
  Play("start-settled");
  const Customer& diner = Invite("rabbit");
  auto& glutton = LetIn<GluttonyRudeCustomerBehavour>("rude_boar");
  Play("until-tappable OrderBubble");
  // Set while the order is still waiting, so the meal served after the tap is the twentieth.
  glutton.stoledMenuDataList.assign(19, diner.menuData);
  Play("tap OrderBubble");
  // Taking the order is not yet a theft; the boar leaves when the meal is robbed.
  EXPECT_FALSE(rude->leaving);
  ASSERT_TRUE(RunUntil([&] { return diner.leaving; }));
  EXPECT_TRUE(rude->leaving);
  rude->KickOut();
  Play("expect-no FoundMenu");
  EXPECT_TRUE(VisitEnds());
  EXPECT_FALSE(IsOfferOpen());
}

TEST_F(RudeCustomerTest, NoKindOffersARefundInATutorialOrInThePuzzle) {
  Play("start-settled");
  const MenuData* meal = MenuLoader::Instance().GetRandomMenu(FacilityType::bakery);
  const auto kickOut = [&] {
    rude->KickOut();
    EXPECT_TRUE(VisitEnds());
    RunSeconds(3);  // The glutton's offer waits for its coins.
    EXPECT_FALSE(IsOfferOpen()) << rude->rudeCustomerData->key;
  };
  // Each kind is given losses that would otherwise bring an offer: three customers, one meal, and
  // four coins, which is the least that counts for the raccoon.
  const auto kickOutEachKind = [&] {
    LetIn<BadSmellRudeCustomerBehavour>("rude_skunk").forceKickOutCount = 3;
    kickOut();
    LetIn<GluttonyRudeCustomerBehavour>("rude_boar").stoledMenuDataList = {meal};
    kickOut();
    LetIn<ThiefRudeCustomerBehavour>("rude_raccoon")
        .stolenGolds.assign(4, {FacilityType::bakery, WealthType::gold, 1});
    kickOut();
  };
  TutorialMgr::Instance()->isTutorialing = true;
  kickOutEachKind();
  TutorialMgr::Instance()->isTutorialing = false;

  EnterPuzzle(MatchGameType::match_baking, AreaType::bakery);
  RunSeconds(5);
  kickOutEachKind();
  RudeCustomerMgr::Instance()->Invite(FacilityType::bakery, "rude_skunk");
  // An invitation during the puzzle is accepted, but its banner must not cover the game.
  Play("expect-no RudeBanner");
}

TEST_F(RudeCustomerTest, ATutorialCancelsAVisitAndThePuzzleOnlyHoldsItBack) {
  // The skunk is entered as already met, so that it can come without being invited by the test.
  Play(R"(set tc_urus text [{"key":"rude_skunk","visitCount":0,"own":true}]
          start-settled)");
  const auto comesWithin = [this](double seconds) {
    return RunUntil([] { return RudeCustomerMgr::Instance()->GetCurRudeCustomer(); }, seconds);
  };
  // Twenty times the speed lets 361 game seconds go by in about 18 of the seconds that RunUntil
  // counts.
  GameTime::SetScale(20);
  TutorialMgr::Instance()->isTutorialing = true;
  EXPECT_FALSE(comesWithin(361 / 20.0));
  TutorialMgr::Instance()->isTutorialing = false;

  EnterPuzzle(MatchGameType::match_baking, AreaType::bakery);
  EXPECT_FALSE(comesWithin(361 / 20.0));
  // Back to normal speed, so the two seconds below are real game seconds. A visitor that comes so
  // soon was already due and had been held back, whereas a fresh wait would take far longer.
  GameTime::SetScale(1);
  AreaMgr::Instance()->SwitchArea(AreaType::bakery);
  EXPECT_TRUE(comesWithin(2));
}

TEST_F(RudeCustomerTest, ThiefDropsItsLootAndOffersMoreOnlyAfterFourThefts) {
  Play("start-settled");
  const int loot = CurrentBenefits().GetGoldWithBenefit(100);
  DropGold(3, 100);
  LetIn<ThiefRudeCustomerBehavour>("rude_raccoon");
  ASSERT_TRUE(RunUntil([] { return OnTheFloor().empty(); }));
  rude->KickOut();
  EXPECT_THAT(OnTheFloor(), testing::ElementsAre(loot, loot, loot));
  EXPECT_TRUE(VisitEnds(2));
  // Three thefts are one too few for an offer; the raccoon just gives back what it holds.
  EXPECT_FALSE(IsOfferOpen());

  // The next visit begins with an empty bag.
  DropGold(1, loot);
  LetIn<ThiefRudeCustomerBehavour>("rude_raccoon");
  ASSERT_TRUE(RunUntil([] { return OnTheFloor().empty(); }));
  rude->KickOut();
  // The three coins given back were still on the floor, so together with the new one it took four.
  // Had the bag kept the first three, the offer would be for seven.
  EXPECT_EQ(TakeOffer(), 5 * 4 * CurrentBenefits().GetGoldWithBenefit(loot));
}

TEST_F(RudeCustomerTest, ThiefLeavesWithFifteenDropsAndTheirRoomOnTheFloorIsFree) {
  Play("start-settled");
  // Fills the floor to its limit, so that any room found later must come from the thefts.
  DropGold(WealthMgr::kMaxDrops, 1);
  LetIn<ThiefRudeCustomerBehavour>("rude_raccoon");
  ASSERT_TRUE(VisitEnds(60));
  EXPECT_EQ(WealthMgr::Instance()->spawnedWealth(), WealthMgr::kMaxDrops - 15);
  DropGold(15, 1);
  // The fifteen stolen drops must have been taken off the count, or these new ones would find no
  // room.
  EXPECT_EQ(WealthMgr::Instance()->spawnedWealth(), WealthMgr::kMaxDrops);
}

}  // namespace
