/*
 * Plays the staff through a running game: experts, whose skills fire after a cool down, and
 * waiters, who are drawn, hired and serve meals for tips. Progress is set up through saved values
 * before the game starts, then read back from the loaders, the benefits and the screen. A skill's
 * count moves in steps of five seconds and is kept in the save, and many of the waiting times here
 * are chosen to fall just before or after such a step. Later tests cover the odds of the draw and
 * how notices and summaries are shown.
 */
#include <limits>

#include "characters/customers/cafe_test.h"
#include "characters/customers/customer_anim_mgr.h"
#include "characters/employees/employee.h"
#include "characters/employees/employee_catalogue.h"
#include "characters/employees/employee_mgr.h"
#include "characters/experts/cashier_behaviour.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_mgr.h"
#include "characters/experts/expert_notice.h"
#include "characters/experts/expert_skills.h"
#include "characters/rude/rude_customer_canvases.h"
#include "characters/rude/rude_customer_mgr.h"
#include "characters/staff/effect_summary.h"
#include "core/hud/main_ui.h"
#include "core/player/user.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_employee_loader.h"
#include "core/player/user_expert_loader.h"
#include "core/save/save_loader.h"
#include "engine/base/strings.h"
#include "engine/ui/rect_transform.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "progression/quests/quest_mission_type.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "ui_kit/kit.h"
#include "world/areas/area_mgr.h"
#include "world/benefits/benefit_data.h"
#include "world/benefits/benefit_mgr.h"
#include "world/benefits/benefit_state.h"

namespace {

class StaffTest : public CafeTest {
 protected:
  // Writes the experts into the save as owned, at level 1 and on duty, and only then starts the
  // game, which reads them. Other saved values that a test needs must be played before this call.
  void StartWith(std::initializer_list<const char*> onDuty) {
    std::string records;
    for (const char* key : onDuty) {
      // The doubled braces stand for single ones in the output; a comma goes before every record
      // but the first.
      records += Format(R"({}{{"key":"{}","lv":1,"count":0,"own":true,"setUp":true}})",
                        records.empty() ? "" : ",", key);
    }
    Play("set tc_uexs text [" + records + "]\nstart-settled");
  }

  // The expert is used without a check, so the key must name one that the manager can find.
  static ExpertBehaviour& Skill(const std::string& key) {
    return *ExpertMgr::Instance()->GetExpert(key)->expertBehaviour;
  }
  static int Points(const std::string& key) {
    return UserExpertLoader::Instance().GetUserExpertState(key).count;
  }
};

TEST_F(StaffTest, SkillLinesShowTheLevelAndTheNext) {
  Play("start-settled");
  struct Case {
    ExpertType type;
    const char* kind;
    const char* init;
    const char* upgrade;
    int lv;
    bool ableToLvUp;
    std::vector<std::string> lines;
  };
  using enum ExpertType;
  // Stands between the present value and the next one, which is coloured.
  const std::string up = "><color=#FAC74A>";
  // A value is the first one plus the step for each level above 1: at level 3, 30 and two steps of
  // 10 make 50%, and 5 less two make 3s. A step that is no number, like "x", counts as none. The
  // next value follows when a level can be gained; the cashier's unchanged 2 stands alone, but
  // promote shows 60s twice.
  const Case cases[] = {
      {bakery_cashier, "BakeryCashier", "2/30/5", "x/10/-1", 3, false, {"2", "50%", "3s"}},
      {bakery_cashier,
       "BakeryCashier",
       "2/30/5",
       "0/10/-1",
       1,
       true,
       {"2", "30%" + up + "40%", "5s" + up + "4s"}},
      {guard, "Guard", "60", "-5", 2, true, {"55s " + up + "50s"}},
      {waiter, "Waiter", "60/7.5", "-5/1", 2, false, {"8.5s", "55s"}},
      {marketer, "Marketer", "60/10", "-5/2", 1, true, {"10s" + up + "12s", "60s" + up + "55s"}},
      {promote, "Promote", "60/3", "0/1", 2, true, {"4>5", "60s" + up + "60s"}},
      {gold_per_min_buff, "GoldPerMinBuff", "10", "5", 3, true, {" 20%" + up + "25%"}},
  };
  for (const Case& c : cases) {
    ExpertData row;
    row.key = "someone";
    row.expertType = c.type;
    row.infoClassName = std::string(c.kind) + "ExpertInfo";
    row.initValue = c.init;
    row.upgradeValue = c.upgrade;
    const auto info = MakeExpertInfo(row);
    std::vector<std::string> lines;
    for (const EffectDetail& line : info->GetEffectDetail(c.lv, c.ableToLvUp)) {
      lines.push_back(line.contents);
    }
    EXPECT_EQ(lines, c.lines) << c.kind;
  }
}

TEST_F(StaffTest, SkillsFireOnTheirTickTakeTurnsAtTheNoticeAndEnd) {
  // Both counts start ten seconds short of firing, so two steps of five bring them to 120
  // together.
  Play("set MarketerExpert_waitTime float 110\nset WaiterExpert_coolTime float 110");
  StartWith({"expert_parrot", "expert_hare"});
  RunSeconds(9);
  EXPECT_EQ(CurrentBenefits().multiInviteTouch(), 1);
  RunSeconds(2);
  EXPECT_EQ(CurrentBenefits().multiInviteTouch(), 2);
  EXPECT_TRUE(CurrentBenefits().autoAccept());
  // Both skills fired at the same step, but one notice is shown at a time. The second waits until
  // the first has been dismissed and a pause has passed.
  Play(R"(expect ExpertNotice "Invite taps count extra for 20s!"
          tap DismissBtn
          wait 2
          expect-no ExpertNotice
          wait 2
          expect ExpertNotice "I'll take the orders for 30s!")");

  // About 32 seconds in: the invite bonus, begun at 10, ended at 30, while the order bonus runs on
  // to 40.
  RunSeconds(17);
  EXPECT_EQ(CurrentBenefits().multiInviteTouch(), 1);
  EXPECT_TRUE(CurrentBenefits().autoAccept());
  // The cool down does not count while the effect lasts.
  EXPECT_EQ(SaveLoader::Instance().GetFloat("WaiterExpert_coolTime", -1), 0);
  RunSeconds(10);
  EXPECT_FALSE(CurrentBenefits().autoAccept());
  EXPECT_EQ(Points("expert_hare"), 1);
}

TEST_F(StaffTest, CoolDownStandsStillInThePuzzleAndInTutorialsAndIsLostOffDuty) {
  StartWith({"expert_parrot"});
  const auto counted = [] { return SaveLoader::Instance().GetFloat("MarketerExpert_waitTime"); };
  RunSeconds(6);
  EnterPuzzle(MatchGameType::match_baking, AreaType::bakery);
  RunSeconds(11);
  // Eleven seconds would have added two steps; the one saved before the puzzle is all there is.
  EXPECT_EQ(counted(), 5);
  AreaMgr::Instance()->SwitchArea(AreaType::bakery);
  RunSeconds(5);
  EXPECT_EQ(counted(), 10);
  TutorialMgr::Instance()->isTutorialing = true;
  RunSeconds(11);
  EXPECT_EQ(counted(), 10);
  ExpertMgr::Instance()->Release("expert_parrot");
  // Going off duty throws away what had been counted, so a return starts from nothing.
  EXPECT_EQ(counted(), 0);
}

// Five seconds added to any of these would change nothing, and the skill would never fire again.
TEST_F(StaffTest, ADamagedCountStartsTheCoolDownAfresh) {
  const float damages[] = {-1e30f, -5, std::numeric_limits<float>::quiet_NaN(),
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity()};
  for (const float damage : damages) {
    SCOPED_TRACE(damage);
    Restart();
    // Written after the restart and before the game starts, as the expert picks up its count when
    // it comes on duty.
    SaveLoader::Instance().SetFloat("PromoteExpert_waitTime", damage);
    Play("allow-errors");
    StartWith({"expert_rooster"});
    RunSeconds(6);
    // One step from zero: the damaged value was put aside and counting began again.
    EXPECT_EQ(SaveLoader::Instance().GetFloat("PromoteExpert_waitTime"), 5);
    EXPECT_TRUE(TakeError("PromoteExpert_waitTime is damaged"));
  }
  // A count past the cool time fires at the next tick.
  Restart();
  // Huge but still a finite number, so it is not treated as damaged.
  SaveLoader::Instance().SetFloat("PromoteExpert_waitTime", 3e38f);
  StartWith({"expert_rooster"});
  RunSeconds(6);
  EXPECT_EQ(Points("expert_rooster"), 1);
}

TEST_F(StaffTest, BonusesGoOnAndComeOffOnceHoweverOftenAsked) {
  const auto experts = {"expert_parrot", "expert_hare", "expert_lucky_cat"};
  StartWith(experts);
  for (int twice = 0; twice < 2; ++twice) {
    // Asks for the effect again while it is in force. The bonus is a sum shared by all experts, so
    // a second helping would show up as 2.
    for (const char* key : experts) Skill(key).ExecuteEffect();
    ExpertMgr::Instance()->UpdateExpert();
  }
  EXPECT_EQ(CurrentBenefits().expertMultiInviteValue, 1);
  EXPECT_EQ(CurrentBenefits().expertMultiAutoOrderValue, 1);
  EXPECT_FLOAT_EQ(CurrentBenefits().multiTipcaseGold(), 1.3f);

  for (int twice = 0; twice < 2; ++twice) {
    // The second release finds nobody on duty and must take nothing off, or the sums would fall
    // below zero.
    for (const char* key : experts) ExpertMgr::Instance()->Release(key);
  }
  EXPECT_EQ(CurrentBenefits().expertMultiInviteValue, 0);
  EXPECT_EQ(CurrentBenefits().expertMultiAutoOrderValue, 0);
  EXPECT_EQ(CurrentBenefits().multiTipcaseGold(), 1);
  ExpertMgr::Instance()->Spawn("expert_parrot");
  // Back on duty the parrot starts in its cool down, with no trace of the effect that was cut off.
  Play("expect expert_parrot/CoolTime\nexpect-no expert_parrot/SkillEffect");
}

TEST_F(StaffTest, CashierPacksForOneAtATimeAndCountsEachOrderOnce) {
  Play("furnish");
  StartWith({"expert_owl"});
  auto& cashier = dynamic_cast<BakeryCashierExpertBehaviour&>(Skill("expert_owl"));
  // Customers who have sat down stand in for ones who have eaten.
  std::vector<Customer*> customers;
  for (int i = 0; i < 4; ++i) customers.push_back(&Invite("rabbit"));
  for (Customer* customer : customers) ASSERT_TRUE(RunUntil([&] { return customer->entered; }));
  for (int i = 0; i < 3; ++i) {
    // The seat is given up first, as it would be by somebody who has finished eating and goes to
    // the counter.
    customers[i]->TakeOffPlace();
    EXPECT_TRUE(cashier.AddCustomer(*customers[i], false));
  }
  // There is room for three, counting the one being served; the fourth is turned away and keeps
  // its seat.
  EXPECT_FALSE(cashier.AddCustomer(*customers[3], false));

  ASSERT_TRUE(RunUntil([&] { return cashier.curCustomer; }));
  RunSeconds(4);
  customers[0]->ForceLeave(ForceLeaveType::rude_smell);
  // The next in line moves up within the same call, so the cashier never waits on a customer who
  // has gone.
  EXPECT_EQ(cashier.curCustomer, customers[1]);
  // The four seconds spent on the first customer do not count for the second: nothing is paid
  // after 7.5 seconds, and one coin is there a second later.
  RunSeconds(7.5);
  EXPECT_TRUE(OnTheFloor().empty());
  RunSeconds(1);
  EXPECT_EQ(OnTheFloor().size(), 1u);
  EXPECT_TRUE(customers[1]->leaving);
  EXPECT_TRUE(customers[1]->animMgr->takeAwayDisplayObj->IsShown());

  ExpertMgr::Instance()->Release("expert_owl");
  // The third was still in line when the cashier went off duty, and must not be left standing
  // there.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsGoneSoon(*customers[i]));
  // One order was finished. Neither the customer driven off nor the one sent away may add to the
  // points or to the achievement.
  EXPECT_EQ(Points("expert_owl"), 1);
  EXPECT_EQ(UserAchievementLoader::Instance()
                .GetUserAchievementState(QuestMissionType::take_away_order_count)
                ->GetCount(),
            1);
}

TEST_F(StaffTest, EachFreeWaiterServesOneMealForATip) {
  Play("start-settled");
  EmployeeMgr& mgr = *EmployeeMgr::Instance();
  Customer& customer = Invite("rabbit");
  // An order can be served once the customer has both a dish in mind and a seat.
  ASSERT_TRUE(RunUntil([&] { return customer.menuData && customer.takePlace; }));
  const auto serve = [&] { return mgr.StartServingOrder(customer, *customer.menuData); };
  // Nobody has been hired yet, so there is no waiter to send.
  EXPECT_FALSE(serve());

  int expected = User::Instance().userData.gold;
  for (const char* key : {"waiter_unicorn", "waiter_swan"}) {
    UserEmployeeLoader::Instance().Employ(key);
    UserEmployeeLoader::Instance().SetUp(key);
    mgr.Release(key);  // It has no figure yet.
    const int tip = mgr.GetEmployee(key)->GetWaiterTip(*customer.menuData);
    EXPECT_GT(tip, 0);
    expected += tip;
  }
  EXPECT_TRUE(serve());
  EXPECT_TRUE(serve());
  RunSeconds(1.5);
  // Both waiters are still busy after 1.5 seconds; 0.2 seconds later one is free again.
  EXPECT_FALSE(serve());
  // Tips go straight to the player's gold and not to the floor, one for each meal served so far.
  EXPECT_EQ(User::Instance().userData.gold, expected);
  RunSeconds(0.2);
  EXPECT_TRUE(serve());

  customer.ForceLeave(ForceLeaveType::rude_smell);
  // The customer they were serving has gone, so the waiters' figures must go too and not stay at
  // an empty seat.
  Play("expect-no EmployeeMgr/waiter_unicorn\nexpect-no EmployeeMgr/waiter_swan");
}

TEST_F(StaffTest, DrawnGradesMatchTheOddsShown) {
  Play("set employ bool true\nstart-settled");
  constexpr int kDraws = 20000;
  for (const int lv : {1, 5}) {
    UserEmployeeLoader::Instance().userRandomPickState.lv = lv;
    Play("tap StaffBtn\nwait 0.5\ntap DrawTab\ntap OddsBtn\nwait 0.5");
    std::map<EmployeeGradeType, int> drawn;
    for (int i = 0; i < kDraws; ++i) ++drawn[EmployeeLoader::Instance().RandomPick()->gradeType];

    for (const EmployeeGradeType grade : EnumValues<EmployeeGradeType>()) {
      const float percent = EmployeeLoader::Instance().GetRandomPickInfo(lv)->GetChance(grade);
      // The same figure is looked for on the screen and used below to judge the draws, which ties
      // the table shown to the real odds.
      Play(Format("expect Table/{}/Now {}%", NameOf(grade), percent));
      const double expected = kDraws * percent / 100;
      // The margin is four times the square root of the expected number: at 1 per cent, 200 draws
      // give or take about 57. A grade with no chance has no margin and must not be drawn at all.
      EXPECT_NEAR(drawn[grade], expected, 4 * std::sqrt(expected)) << NameOf(grade);
    }
    Play("tap DrawOddsCanvas/Window/CloseBtn\ntap EmployCanvas/Window/CloseBtn\nwait 0.3");
  }
  // The level is still 5 from the last round, and there is no level after it to show odds for.
  Play("tap StaffBtn\nwait 0.5\ntap DrawTab\ntap OddsBtn\nexpect Table/SS/Next -");
}

TEST_F(StaffTest, ALevelReachedByOneMoreDrawHoldsForTheNext) {
  Play(R"(set employ bool true
          set tc_udc int 39
          start-settled
          tap StaffBtn
          until-tappable DrawTab
          tap DrawTab
          tap DrawPage/DrawBtn
          wait 0.5
          tap OneMoreBtn
          wait 0.5
          tap OneMoreBtn
          expect DrawLevel/Level LV.2)");
  const EmployeeLoader& catalogue = EmployeeLoader::Instance();
  const auto first = catalogue.GetEmployeeDatas().front().gradeType;
  // If both levels gave this grade the same chance, the check below could not tell which of them
  // is in use.
  ASSERT_NE(catalogue.GetRandomPickInfo(1)->GetChance(first),
            catalogue.GetRandomPickInfo(2)->GetChance(first));
  // The list has one more entry than there are waiters, so the first waiter is at index 1. Its
  // chance must already be that of level 2, though the draw screen was never left.
  EXPECT_EQ(catalogue.GetRandomChances().at(1).chance,
            catalogue.GetRandomPickInfo(2)->GetChance(first));
}

TEST_F(StaffTest, ADrawLevelWithoutOddsTakesNoCrystalsAndTheOthersStillDraw) {
  Options().replacedResources["Json/EmployeeRandomPickInfo"] =
      R"([{"lv": 2, "count": 3, "gradeInfos": "C/B/A/S/SS", "chanceInfos": "62/26/9/2/1"}])";
  Restart();
  // Asking for the loader makes it read the table, so that its errors are there to be taken.
  EmployeeLoader::Instance();
  for (const int lv : {1, 3, 4, 5}) EXPECT_TRUE(TakeError(Format("no sound row for level {}", lv)));
  Play("set employ bool true\nset tc_udc int 30\nstart-settled");
  const auto drawOnce = [&] {
    Play(R"(tap StaffBtn
            until-tappable DrawTab
            tap DrawTab
            tap DrawPage/DrawBtn
            wait 0.5)");
  };

  drawOnce();
  Play("expect-no PickedEmployeeCanvas");
  // The player is at level 1, which has no odds. The draw must be refused before anything is paid
  // or counted.
  EXPECT_EQ(User::Instance().userData.crystal, 30);
  EXPECT_EQ(UserEmployeeLoader::Instance().userRandomPickState.count, 0);

  Play("tap EmployCanvas/Window/CloseBtn\nwait 0.3");
  UserEmployeeLoader::Instance().userRandomPickState.lv = 2;
  drawOnce();
  Play("expect PickedEmployeeCanvas");
  // Level 2 has its row, so the draw goes through at 15 crystals.
  EXPECT_EQ(User::Instance().userData.crystal, 15);
  EXPECT_EQ(UserEmployeeLoader::Instance().userRandomPickState.count, 1);
}

TEST_F(StaffTest, ANoticeLiesUnderTheRudeBannerUntilThatIsGone) {
  StartWith({"expert_parrot"});
  Skill("expert_parrot").ExecuteEffect();
  RudeCustomerMgr& rudes = *RudeCustomerMgr::Instance();
  rudes.Invite(FacilityType::bakery, "rude_skunk");
  RunSeconds(1);
  const auto edgesOf = [](const Component* banner) {
    return RectTransform::Of(banner->GetNode()).ScreenRect();
  };
  // Measured while the banner is open, because the place it held is needed after it has closed.
  const Rect warning = edgesOf(rudes.warningCanvas);
  const auto noticeTop = [&] { return edgesOf(ExpertMgr::Instance()->effectNoticeCanvas).Max().y; };
  // Screen heights grow upwards, so the top of the notice lies below the bottom edge of the
  // warning.
  EXPECT_LT(noticeTop(), warning.y);
  Play("tap RudeBanner/CloseBtn");
  // The notice has moved up into the place the warning had, top edge to top edge.
  EXPECT_NEAR(noticeTop(), warning.Max().y, 1);
}

TEST_F(StaffTest, TheBenefitSummaryRoundsHalvesToEven) {
  Play("start-settled");
  Label& text = kit::Text(MainUIMgr::Instance()->mainUICanvas->GetNode(), "Summary", kit::Fill());
  auto& row = text.GetNode().Add<EmployeeEffectSummaryInfoPanel>(BenefitType::multi_fast_eat);
  row.valueText = &text;
  // The multipliers can be held exactly in binary, so 12.5 and 37.5 are true halves: one goes down
  // to 12, the other up to 38.
  const std::pair<float, const char*> cases[] = {{1, "0%"}, {1.125f, "12%"}, {1.375f, "38%"}};
  for (const auto& [multiplier, shown] : cases) {
    BenefitMgr::Instance()->benefitState.multiFastEat = multiplier;
    row.UpdatePanel();
    Play(Format("expect Summary {}", shown));
  }
}

TEST_F(StaffTest, AutoplayHiresDrawsAndLevels) {
  Play(R"(set employ bool true
          set tc_udg int 20000
          set tc_udc int 27
          set tc_uems text [{"key":"waiter_unicorn","lv":1,"count":3,"own":true,"setup":false}]
          start-settled
          autoplay 45)");
  EXPECT_TRUE(UserExpertLoader::Instance().CheckSetUpExpert("expert_rooster"));
  UserEmployeeLoader& staff = UserEmployeeLoader::Instance();
  EXPECT_GE(staff.userRandomPickState.count, 2);
  // The three copies in the save are spent on the level, and the waiter, who began off duty, is
  // put to work as well.
  EXPECT_EQ(staff.GetUserEmployeeState("waiter_unicorn").lv, 2);
  EXPECT_TRUE(staff.CheckSetUp("waiter_unicorn"));
}

}  // namespace
