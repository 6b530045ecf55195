/*
 * Checks the figures and texts behind achievements, daily quests and main quests without opening a
 * screen. The tests put hand-made rules, states and keys through the loaders and compare what
 * comes back. Follow and ingredients are brought to known values first, because the loaders read
 * these from the live player state. A replaced table is set before Load, so that the loaders read
 * it in place of the shipped one.
 */
#include "progression/quests/quest_catalogue.h"

#include <gmock/gmock.h>

#include <climits>

#include "core/player/player_test.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "core/player/user_menu_loader.h"
#include "progression/achievements/achievement_catalogue.h"
#include "progression/quests/daily_quest_catalogue.h"
#include "progression/quests/main_quest_catalogue.h"

using enum QuestMissionType;
using QuestCatalogue = PlayerTest;

TEST_F(QuestCatalogue, AchievementTargetsGrowAndNeverWrap) {
  Load();
  const auto firstTargets = [](const AchievementValueInfo& rule) {
    std::vector<int64_t> targets;
    for (int claims = 0; claims < 5; ++claims) targets.push_back(rule.TargetAfter(claims));
    return targets;
  };
  // With false the step itself grows by 5 after each claim: 10, 15, 20 and 25 lead from 10 to 80.
  EXPECT_THAT(firstTargets({accum_gold, 10, 10, 5, false}),
              testing::ElementsAre(10, 20, 35, 55, 80));
  // With true the steps are 10, 10, 35 and 85, so the targets lag behind the plain rule at the
  // third (30 against 35) and pass it at the fourth (65 against 55).
  EXPECT_THAT(firstTargets({accum_gold, 10, 10, 5, true}),
              testing::ElementsAre(10, 20, 30, 65, 150));

  const AchievementLoader& catalogue = AchievementLoader::Instance();
  const AchievementData& gold = *catalogue.GetAchievementData("achievement_accum_gold");
  // Both figures stand at the int limit. The target has to stop at INT_MAX, since a wrapped one
  // would be negative and could be claimed at once, and a count that equals this capped target
  // still must not be claimable.
  const UserAchievementState veteran{gold.key, accum_gold, INT_MAX, INT_MAX};
  EXPECT_EQ(catalogue.GetTargetValue(gold, veteran), INT_MAX);
  EXPECT_FALSE(veteran.CheckAbleToClear());
}

TEST_F(QuestCatalogue, DailyGoldFollowsTheLastTierReached) {
  UseTable("DailyQuestRewardInfo",
           R"([{"follow": 100, "multi_gold": 1}, {"follow": 500, "multi_gold": 2.5}])");
  Load();
  // The tier is worked out again on each call, because follow changes between the calls. For gold
  // the "7" is ignored and the price of the dearest menu is paid, while crystal pays the 7 itself.
  const auto pay = [](RewardType type) {
    DailyQuestRewardData reward;
    DailyQuestLoader::Instance().UpdateDailyQuestRewardInfo();
    DailyQuestLoader::Instance().SetDailyQuestRewardData(
        {"daily", accum_invite, 1, {}, {type, "7"}}, reward);
    return reward.GetAmount();
  };
  const int topPrice = UserMenuLoader::Instance().GetMaxPriceMenu();

  EXPECT_EQ(pay(RewardType::gold), topPrice);
  // Adds the difference, so follow is exactly 499 whatever the save began with: one short of the
  // second tier, which must still pay the first tier's factor of 1.
  User::Instance().AddFollow(499 - User::Instance().GetFollow());
  EXPECT_EQ(pay(RewardType::gold), topPrice);
  User::Instance().AddFollow(1);
  // The factor 2.5 is written as 5 / 2 in integers, so an odd top price is rounded down: 25 pays
  // 62.
  EXPECT_EQ(pay(RewardType::gold), topPrice * 5 / 2);
  EXPECT_EQ(pay(RewardType::crystal), 7);
}

TEST_F(QuestCatalogue, AMainQuestShowsWhatItIsJudgedBy) {
  Load();
  // The stored count is 12 in all cases. A row that shows another number therefore proves that its
  // mission is judged by what the player owns now and not by that count.
  const auto show = [](QuestMissionType type, const char* value) {
    return MainQuestLoader::Instance().GetMainQuestValueState({"quest", 1, type, value, {}},
                                                              {"quest", type, 12, false});
  };
  UserIngredientLoader::Instance().AddUserIngredientState("ing_milk", 7);
  User::Instance().AddFollow(30 - User::Instance().GetFollow());

  // Each row holds type, mission value, progress text, picture and whether it is clear. Missions
  // for one named thing have a picture and no progress text; collect_ingredient has both, and
  // takes its key and its amount from the two sides of the dash.
  const std::tuple<QuestMissionType, const char*, const char*, const char*, bool> cases[] = {
      {take_order_count, "10", "12 / 10", "", true},
      {own_follow, "30", "30 / 30", "", true},
      {own_interior_count, "8", "4 / 8", "", false},
      {collect_ingredient, "ing_milk-10", "7/10", "ingredients/ing_milk", false},
      {complete_menu, "bakery-country_loaf", "", "food/country_loaf", true},
      {purchase_interior, "bakery-table_1-table_rustic", "", "furniture/table_rustic", false},
      {purchase_expert, "expert_owl", "", "figures/expert_owl/portrait", false},
  };
  for (const auto& [type, value, progress, picture, clear] : cases) {
    SCOPED_TRACE(NameOf(type));
    const MainQuestValueState shown = show(type, value);
    EXPECT_EQ(shown.valueStateText, progress);
    EXPECT_EQ(shown.sprite.Path(), picture);
    EXPECT_EQ(shown.isClear, clear);
    // A brace left in the text would be a placeholder that was not filled in.
    EXPECT_THAT(shown.subTitleText + shown.shortcutInfoText, testing::Not(testing::HasSubstr("{")));
  }
  EXPECT_THAT(show(complete_menu, "bakery-country_loaf").subTitleText,
              testing::HasSubstr("Country Loaf"));
}

TEST_F(QuestCatalogue, TheChainEndsAfterItsLastQuest) {
  const MainQuestLoader& chain = MainQuestLoader::Instance();
  const auto& quests = chain.GetMainQuestDatas();
  // The result points into the loader's own list, so addresses are compared. The last quest and an
  // unknown key both give null, which callers have to expect.
  EXPECT_EQ(chain.NextMainQuest(quests.front().key), &quests[1]);
  EXPECT_EQ(chain.NextMainQuest(quests.back().key), nullptr);
  EXPECT_EQ(chain.NextMainQuest("gone"), nullptr);
}
