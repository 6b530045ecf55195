/*
 * Plays the visits of special customers, whose offers are measured in best meals. The goose is
 * tapped until it leaves, the walrus makes an offer through InvestBtn, and one test waits for a
 * visitor to come by itself. Each test begins in a settled game, and LetIn brings a visitor to the
 * point where it can be used.
 */
#include "characters/special/special_customer.h"

#include "characters/special/special_customer_catalogue.h"
#include "characters/special/special_customer_mgr.h"
#include "characters/visitor_test.h"
#include "core/player/user_special_customer_loader.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "progression/tutorial/tutorial_mgr.h"

namespace {

class SpecialCustomerTest : public VisitorTest {
 protected:
  void SetUp() override {
    VisitorTest::SetUp();
    Play("start-settled");
  }

  // Takes the newest entry as the one invited, so the key has to name a kind that does come.
  SpecialCustomer& LetIn(const std::string& key) {
    SpecialCustomerMgr& mgr = *SpecialCustomerMgr::Instance();
    mgr.Invite(FacilityType::bakery, key);
    SpecialCustomer& customer = *mgr.curSpecialCustomers.back();
    EXPECT_TRUE(RunUntil([&] { return customer.entered; }));
    return customer;
  }
};

TEST_F(SpecialCustomerTest, GoldVisitorTakesThirtyOneTapsAndDoublesThatVisitAlone) {
  // Two visits show that the doubling ends with the visit: both offers are 62 best meals, and the
  // second is not doubled again.
  for (int visit = 0; visit < 2; ++visit) {
    const SpecialCustomer& goose = LetIn("special_goose");
    Play("tap special_goose 30");
    EXPECT_FALSE(goose.isleaving);
    Play("tap special_goose");
    EXPECT_TRUE(goose.isleaving);
    EXPECT_EQ(TakeOffer(), 2 * 31 * BestMeal());
  }
}

TEST_F(SpecialCustomerTest, AKindMetInPlayComesEvenInThePuzzleAndInATutorial) {
  UserSpecialCustomerLoader::Instance().AddCustomer("special_goose");
  EnterPuzzle(MatchGameType::match_baking, AreaType::bakery);
  // Gives the puzzle time to settle before the tutorial flag is set on top of it.
  RunSeconds(5);
  TutorialMgr::Instance()->isTutorialing = true;
  Play("skip 900\nwait 10");
  const auto& present = SpecialCustomerMgr::Instance()->curSpecialCustomers;
  ASSERT_EQ(present.size(), 1u);
  EXPECT_EQ(present[0]->specialCustomerData->key, "special_goose");
}

TEST_F(SpecialCustomerTest, InvestorLeavesAfterAMinuteUnlessAsked) {
  const SpecialCustomer& walrus = LetIn("special_walrus");
  Play("until InvestBtn\nwait 59");
  EXPECT_FALSE(walrus.isleaving);
  // With the 59 seconds above this makes 60.1, just past the minute.
  Play("wait 1.1\nexpect-no InvestBtn\nuntil-no special_walrus 10");

  LetIn("special_walrus");
  Play("ads close\nuntil-tappable InvestBtn\ntap InvestBtn\nuntil-tappable YesBtn\ntap YesBtn");
  // The ad was closed without a reward, but he has been asked. That alone keeps him here after 61
  // seconds, ready to be asked again.
  Play("wait 61\ntap InvestBtn");
  EXPECT_EQ(TakeOffer(), 30 * BestMeal());
  EXPECT_TRUE(walrus.isleaving);
}

TEST_F(SpecialCustomerTest, InvestorCannotBeAskedAgainWhileHisAdIsAnswering) {
  LetIn("special_walrus");
  Play("ads reward\nuntil-tappable InvestBtn\ntap InvestBtn\nuntil-tappable YesBtn\ntap YesBtn");
  // The answer to the first ad is still on its way, so a second tap must not open another offer.
  Play("tap InvestBtn");
  EXPECT_FALSE(IsOfferOpen());
}

}  // namespace
