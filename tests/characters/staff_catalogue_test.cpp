/*
 * Checks the sums of the staff tables without playing a scene: what an expert's levels cost, what
 * tip a waiter brings, and how often each grade is drawn. Rows are filled in by hand where
 * possible, so the expected figures do not move with the game's tables. The draw is the exception,
 * as it uses the real waiters with a replaced table of odds.
 */
#include <climits>

#include "characters/employees/employee_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "core/player/player_test.h"
#include "kitchen/menus/menu_catalogue.h"

using StaffCatalogue = PlayerTest;

TEST_F(StaffCatalogue, AnExpertsLevelsCostEverMore) {
  ExpertData expert;
  expert.initUpgradePrice = 1000;
  expert.increasedUpgradePrice = 500;
  expert.addIncreasedUpgradePrice = 100;
  expert.initUpgradeSkillful = expert.upgradeSkillful = 10;
  expert.addUpgradeSkillful = 5;

  // The price rises by 500, then 700, then 900, as the added 100 counts twice at every further
  // level. The points rise by 10, 15 and 20. Level 0 costs the same as level 1, and a level too
  // high to calculate gives INT_MAX and does not wrap round to a negative price.
  const std::array<int, 3> cases[] = {{0, 1000, 10}, {1, 1000, 10}, {2, 1500, 20},
                                      {3, 2200, 35}, {4, 3100, 55}, {INT_MAX, INT_MAX, INT_MAX}};
  for (const auto& [lv, price, points] : cases) {
    EXPECT_EQ(expert.GetUpgradePrice(lv), price) << lv;
    EXPECT_EQ(expert.GetUpgradeSkillfulCount(lv), points) << lv;
  }
}

TEST_F(StaffCatalogue, AWaitersTipIsCutDown) {
  Load();
  EmployeeData waiter;
  waiter.initValues = {10};
  waiter.upgradeValues = {2.5f};
  // A copy, so the prices set below stay out of the shared menu.
  MenuData menu = *MenuLoader::Instance().GetMenuDatas().front();

  menu.menuUpgardeInfo.initValue = 99;
  // Ten per cent and two steps of 2.5 make 15; of 99 that is 14.85, cut down to 14.
  EXPECT_EQ(waiter.GetWaiterTip(menu, 3), 14);
  menu.menuUpgardeInfo.initValue = 100;
  // The expected tip is 9 and not the round 10, so a rewrite of the sum that reaches exactly 10
  // fails here.
  EXPECT_EQ(waiter.GetWaiterTip(menu, 1), 9);
}

TEST_F(StaffCatalogue, TheDrawWeighsEachWaiterByGradeAndAnUnlistedGradeLikeC) {
  UseTable("EmployeeRandomPickInfo",
           R"([{"lv": 1, "count": 1, "gradeInfos": "C/B/A", "chanceInfos": "60/30/0"}])");
  Load();
  EmployeeLoader& staff = EmployeeLoader::Instance();
  for (const char* lv : {"2", "3", "4", "5"}) EXPECT_TRUE(TakeError(std::string("level ") + lv));
  // Before the odds have been worked out there is nothing to draw from, and the answer is null.
  EXPECT_EQ(staff.RandomPick(), nullptr);

  staff.UpdateRandonChance();
  // The second call must replace the list, not add to it, as the size check below shows.
  staff.UpdateRandonChance();
  std::map<EmployeeGradeType, int> drawn;
  for (int i = 0; i < 7000; ++i) ++drawn[staff.RandomPick()->gradeType];
  EXPECT_EQ(staff.GetRandomChances().size(), staff.GetEmployeeDatas().size() + 1);
  // SS is not in the table and weighs 60 like C, while B weighs 30 and A nothing. So B comes half
  // as often as either of the other two, and a grade with no weight is never drawn.
  EXPECT_NEAR(drawn[EmployeeGradeType::C], 2000, 150);
  EXPECT_NEAR(drawn[EmployeeGradeType::B], 1000, 150);
  EXPECT_EQ(drawn[EmployeeGradeType::A], 0);
  EXPECT_NEAR(drawn[EmployeeGradeType::SS], 2000, 150);
}
