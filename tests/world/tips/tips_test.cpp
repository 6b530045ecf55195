/*
 * Tests the tips that gather in the bakery and garden cases while the player is away, and the
 * window that pays them out. The fixture gives the bakery a jar earning 3 a minute, so the
 * expected amounts are whole minutes times 3. Most tests end the game, change the clock or the
 * saved values, and start it again, because the start is where time away turns into tips.
 */
#include "characters/experts/expert_mgr.h"
#include "core/player/user.h"
#include "core/player/user_expert_loader.h"
#include "core/player/user_facility_loader.h"
#include "core/player/user_interior_loader.h"
#include "support/game_test.h"
#include "world/benefits/benefit_mgr.h"
#include "world/tips/tip_case_place.h"
#include "world/tips/tip_mgr.h"

namespace {

/// A new player with a tip jar in the bakery and nothing else that earns tips.
class TipsTest : public GameTest {
 protected:
  static constexpr int kPerMinute = 3;
  static constexpr int kCapacity = 1000;
  static constexpr const char* kLuckyCat = "expert_lucky_cat";

  void SetUp() override {
    Play("start-settled");
    UserInteriorLoader::Instance().AddAtEveryPlace(FacilityType::bakery, InteriorType::tipcase,
                                                   "tipcase_rustic");
    // The amounts below rest on this rate, so a different one stops the test here.
    ASSERT_EQ(CurrentBenefits().GetMinPerGoldValue(), kPerMinute);
  }

  void ComeBackAfter(int seconds) { Play(fmt::format("kill\n skip {}\n start-settled", seconds)); }
  static int InCase(FacilityType fType = FacilityType::bakery) {
    return TipMgr::Instance()->GetTipState(fType)->stackedTip;
  }
  static int Purse() { return User::Instance().userData.gold; }
};

TEST_F(TipsTest, WholeMinutesAwayCountOnceAndSurviveAQuickQuit) {
  // The minutes are totals over the rows, since the case is not emptied in between. Setting the
  // clock back an hour adds nothing and takes nothing, and the 600 seconds after it count in full:
  // 1 + 10 = 11.
  const std::pair<int, int> secondsAndMinutes[] = {{45, 0}, {61, 1}, {0, 1}, {-3600, 1}, {600, 11}};
  for (const auto& [seconds, minutes] : secondsAndMinutes) {
    ComeBackAfter(seconds);
    EXPECT_EQ(InCase(), minutes * kPerMinute) << seconds;
    Play("expect-no TipCanvas");
  }
}

TEST_F(TipsTest, AFullCaseOpensTheWindowAtTheStartHoweverLongThePlayerWasAway) {
  // The saved amount is already the largest int, so adding the tips of a long absence to it must
  // neither overflow nor pass the capacity.
  Play("kill\n set STACKED_TIP_VALUE_IDXbakery int 2147483647");
  Play("set LAST_ADD_TIP_TIME_IDX text 01/01/1900 00:00:00\n start-settled\n expect TipCanvas");
  EXPECT_EQ(InCase(), kCapacity);
  EXPECT_EQ(InCase(FacilityType::garden), 0);
}

TEST_F(TipsTest, TheWindowPaysWhatItShowedAndLeavesTheNextMinuteInTheCase) {
  ComeBackAfter(10 * 60);
  // Ten minutes away make 30. The window stays open until another minute adds 3, which must not be
  // mixed into the 30 on offer.
  Play("wait 1\n tap BakeryTip\n until BakeryTip/Added 61\n expect BakeryTip/Added +3");
  Play("tap ReceiveTipBtn\n expect-no TipCanvas\n expect BakeryTip/Amount 3");
  Play("expect-key STACKED_TIP_VALUE_IDXbakery 3\n expect-event full_tip");
  EXPECT_EQ(Purse(), 500 + 30);
}

TEST_F(TipsTest, OnlyAWatchedAdDoublesAndTheExpertsBonusComesOnTop) {
  UserExpertLoader& experts = UserExpertLoader::Instance();
  experts.AddExpert(kLuckyCat);
  experts.SetUp(*ExpertMgr::Instance()->GetExpertInfo(kLuckyCat));
  // Set up as the login gift is, it adds nothing until the next start, and promises nothing.
  TipMgr::Instance()->GetTipCasePlace(FacilityType::bakery)->tipStatePanel->OnClickedPanel();
  Play("expect TipCanvas\n expect-no ExpertBonus\n wait 0.5\n tap ReceiveTipBtn");
  EXPECT_EQ(experts.GetUserExpertState(kLuckyCat).count, 0);
  Play("kill\n set STACKED_TIP_VALUE_IDXbakery int 100\n start-settled\n wait 1\n tap BakeryTip");
  Play(R"(expect ExpertBonus/Text "I'll add 30% to your tips!")");
  // An ad that is closed early gives no reward, so the window stays open and the 100 stay in the
  // case.
  Play("ads close\n wait 1\n tap ReceiveTipAdBtn\n wait 3\n expect TipCanvas");
  EXPECT_EQ(InCase(), 100);
  Play("ads reward\n tap ReceiveTipAdBtn\n until-no TipCanvas 10");
  // The ad doubles 100 to 200, and the expert adds 30% of that, 60, which makes 260. A bonus on
  // the plain 100 would give 230.
  EXPECT_EQ(Purse(), 500 + 260);
  EXPECT_EQ(UserExpertLoader::Instance().GetUserExpertState(kLuckyCat).count, 1);

  // As when the plain button is tapped while an ad is still on its way.
  TipMgr::Instance()->ReceiveTipAd(FacilityType::bakery, 100);
  // The case was emptied by the first payment, so the 100 passed in is not paid again.
  EXPECT_EQ(Purse(), 500 + 260);
  EXPECT_EQ(InCase(), 0);
}

TEST_F(TipsTest, TheGardensLabelOpensTheGardensCase) {
  UserFacilityLoader::Instance().AddFacility(FacilityType::garden, false);
  UserInteriorLoader::Instance().AddAtEveryPlace(FacilityType::garden, InteriorType::g_tipcase,
                                                 "g_tipcase_rustic");
  Play("kill\n set STACKED_TIP_VALUE_IDXgarden int 77\n start-settled");
  TipMgr::Instance()->GetTipCasePlace(FacilityType::garden)->tipStatePanel->OnClickedPanel();
  Play("wait 0.5\n tap ReceiveTipBtn");
  // The 77 lie in the garden's case, so a label that opened the bakery's could not pay them.
  EXPECT_EQ(Purse(), 500 + 77);
}

}  // namespace
