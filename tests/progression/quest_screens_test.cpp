/*
 * Plays the quest windows with scripted taps and checks what they show against what is saved.
 * Progress is added straight through the user loaders, and the script then opens the window,
 * claims and reads rows, red dots and saved keys. In these scripts tc_udc holds the crystals and
 * tc_udg the gold. A restart replaces the loaders' state, so tests fetch an Instance again after
 * it, and a changed table takes effect only with the Restart that follows.
 */
#include "core/player/player_test.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "engine/base/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_queries.h"
#include "playtest/hand.h"
#include "progression/achievements/achievement_catalogue.h"

namespace {

using enum QuestMissionType;
using QuestScreens = PlayerTest;

// Gives the y of the first shown match; a larger y is higher up on the screen. at(0) throws when
// nothing matches, which fails the test instead of comparing a made-up height.
float HeightOf(std::string_view row) { return playtest::FindShown(row).at(0)->Position().y; }

TEST_F(QuestScreens, ADailyQuestRisesToTheTopAndSinksOnceClaimed) {
  Play("start-settled\ntap QuestBtn\nwait 0.3\ntap daily_login/ClaimBtn\nkey escape\nwait 0.1");
  Play("expect-key tc_udc 3\nexpect-no QuestBtn/RedDot");
  // Three ads are what daily_ads asks for, so it becomes claimable and has to move above the
  // unfinished daily_invite. The claimed daily_login sinks below the unfinished daily_orders.
  UserDailyQuestLoader::Instance().AddDailyQuest(show_ad_count, 3);
  Play("expect QuestBtn/RedDot\ntap QuestBtn\nwait 0.3\nexpect-no daily_rude");
  EXPECT_GT(HeightOf("daily_ads"), HeightOf("daily_invite"));
  EXPECT_LT(HeightOf("daily_login"), HeightOf("daily_orders"));
  EXPECT_EQ(playtest::FindShown("Content/Line").size(), 3u);

  // The tap on daily_invite must do nothing, as it is unfinished. The crystals go from 3 to 8
  // through daily_ads alone, and the tally is 2/4: the login and the ads.
  Play("tap daily_invite/ClaimBtn\ntap daily_ads/ClaimBtn\nexpect-key tc_udc 8");
  Play("expect-key tc_udg 500\nexpect AllClear/Progress 2/4");
  EXPECT_LT(HeightOf("daily_ads"), HeightOf("daily_orders"));

  // 86400 seconds are one day, after which progress and the all-clear tally have to start from
  // zero again.
  Play("kill\nskip 86400\nstart-settled\ntap QuestBtn");
  Play("expect daily_ads/Progress 0/3\nexpect AllClear/Progress 0/4");
}

TEST_F(QuestScreens, TheAllClearPaysOnceAndAFailedAdCostsNothing) {
  // The plain prize is 15 crystals and a watched ad doubles it. An ad that is closed early must
  // still leave the 15.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"reward", "NoBtn", 15}, {"reward", "YesBtn", 30}, {"close", "YesBtn", 15}};
  for (const auto& [ad, answer, crystals] : cases) {
    // The skipped day makes the all-clear claimable again for each case, and the crystals are set
    // to 0 before the start so that the total equals this one payment.
    Play(fmt::format("skip 86400\nset tc_udc int 0\nads {}\nstart-settled", ad));
    UserDailyQuestLoader& today = UserDailyQuestLoader::Instance();
    // Clearing through the loader pays nothing by itself, which is why the totals of 15 and 30
    // hold.
    for (UserDailyQuestState* state : today.GetUserDailyQuestStates())
      today.ClearDailyQuest(*state);
    Play(fmt::format("tap QuestBtn\nwait 0.3\ntap AllClear/ClaimBtn\ntap {}\nwait 1", answer));
    EXPECT_EQ(Data().crystal, crystals) << ad << ' ' << answer;
    Play("expect AllClear/Done\nexpect-no AllClear/ClaimBtn\nkill");
  }
}

TEST_F(QuestScreens, QuittingOverTheAllClearOfferLeavesItToClaim) {
  Play("start-settled");
  UserDailyQuestLoader& today = UserDailyQuestLoader::Instance();
  for (UserDailyQuestState* state : today.GetUserDailyQuestStates()) today.ClearDailyQuest(*state);
  const std::string claim = "tap QuestBtn\nwait 0.3\ntap AllClear/ClaimBtn\nexpect AllClear/Done\n";
  // The game is killed while the offer is still unanswered. Done was already on screen, yet the
  // same claim has to work again after the restart.
  Play(claim + "kill\nstart-settled");
  // This time the offer is answered, so after the next restart there are 15 crystals from a single
  // payment and no button to claim more.
  Play(claim + "tap NoBtn\nkill\nstart-settled");
  Play("expect-key tc_udc 15\ntap QuestBtn\nexpect-no AllClear/ClaimBtn");
}

TEST_F(QuestScreens, AnAchievementGrowsWithEachClaim) {
  Play("start-settled\nexpect QuestBtn/RedDot");
  // 160 invites cover the first two targets, 50 and 150, but not the third, 350. Two claims are
  // therefore possible. Opening the tab puts out its red dot, and the dot is back when the window
  // is reopened because the second claim is still waiting.
  UserAchievementLoader::Instance().AddAchievement(accum_invite, 160);
  Play(R"(tap QuestBtn
          expect AchievementTab/RedDot
          wait 0.3
          tap AchievementTab
          expect-no AchievementTab/RedDot
          expect achievement_accum_invite/Progress 160/50
          tap achievement_accum_invite/ClaimBtn
          expect achievement_accum_invite/Progress 160/150
          tap QuestCanvas/Window/CloseBtn
          tap QuestBtn
          expect Daily
          expect AchievementTab/RedDot
          wait 0.3
          tap AchievementTab
          tap achievement_accum_invite/ClaimBtn 2
          expect achievement_accum_invite/Progress 160/350)");
  EXPECT_EQ(UserAchievementLoader::Instance().GetUserAchievementState(accum_invite)->clearCount, 2);
  EXPECT_GT(Data().gold, 500);
}

TEST_F(QuestScreens, AnAchievementWithoutItsTargetOrItsPayIsLeftOutAndSaidOnce) {
  for (const std::string table : {"AchievementValueInfo", "AchievementRewardInfo"}) {
    SCOPED_TRACE(table);
    // Drops the previous round's table and restarts, so that the shipped rows are read below and
    // one table at a time lacks its row.
    Options().replacedResources.clear();
    Restart();
    Json::Array rows = *Json::Parse(*Resources::LoadText("Json/" + table))->AsArray();
    std::erase_if(rows, [](const Json& row) {
      return *row.Find("missionType")->AsString() == NameOf(accum_invite);
    });
    UseTable(table, Json(rows).Dump());
    Restart();
    // Asking for the loader here makes it read the tables now, so its error can be taken before
    // the game starts.
    AchievementLoader::Instance();
    EXPECT_TRUE(
        TakeError("AchievementData, row 4, missionType: has no sound row in Json/" + table));

    Play("start-settled");
    UserAchievementLoader::Instance().AddAchievement(accum_invite, 160);
    Play(R"(tap QuestBtn
            wait 0.3
            tap AchievementTab
            expect-no achievement_accum_invite
            expect achievement_accum_gold/ClaimBtn)");
    // Adding progress to an achievement that was left out must not create a state for it.
    EXPECT_EQ(UserAchievementLoader::Instance().GetUserAchievementState(accum_invite), nullptr);
    // The message may come once per load, however often the achievement is asked for. The log is
    // then emptied so that the second table is counted from zero.
    EXPECT_EQ(CountLogged("no sound row"), 1);
    logged.clear();
  }
}

TEST_F(QuestScreens, TheChainFollowsLiveFiguresToItsEnd) {
  // Two quests make the whole chain. The slash-separated lists pair up by position, so the first
  // quest pays 2 crystals and 40 gold.
  UseTable("MainQuestData", R"([
      {"key":"a","order":1,"missionType":"own_follow","missionValue":"5",
       "rewardTypes":"crystal/gold","rewardValues":"2/40"},
      {"key":"b","order":2,"missionType":"collect_ingredient","missionValue":"ing_milk-10"}])");
  Restart();
  Play("start-settled\nexpect MainQuestPanel/Progress 0/5");
  User::Instance().AddFollow(5);
  Play(R"(until MainQuestPanel/RedDot 1
          tap MainQuestPanel/ClearBtn
          wait 0.3
          expect Prize/Row/Reward 40
          tap Body/ClearBtn
          expect-no Prize/Row/Reward/Thum)");

  // Pieces that were taken and spent again count neither on the HUD nor in the window.
  UserMainQuestLoader::Instance().AddMainQuest(collect_ingredient, "ing_milk", 10);
  Play("wait 0.5\nexpect MainQuestPanel/Progress 0/10\nexpect-no Body/ClearBtn");
  // Now the pieces are really held, 10 of the 10 wanted, and the last quest can be cleared. With
  // no quest after it, both the window and the HUD panel go away.
  UserIngredientLoader::Instance().GetUserIngredientState("ing_milk").count = 10;
  Play(R"(tap MainQuestCanvas/Window/CloseBtn
          until MainQuestPanel/ClearBtn 1
          tap MainQuestPanel/ClearBtn
          wait 0.3
          tap Body/ClearBtn
          expect-no MainQuestCanvas
          expect-no MainQuestPanel)");
}

TEST_F(QuestScreens, APlainGoldLoginGiftShowsWhatItPays) {
  // The value 3 is a multiplier and not an amount: gold starts at 500 and has to end above 503.
  // The day's card must show the sum that was really paid.
  Options().replacedResources["Setting/DailyRewardSetting"] = R"({
      "defaultDailyRewardDatas":[{"day":1,"rewardType":"gold","rewardValue":"3","thum":"icons/gold"}],
      "resetDailyRewardDatas":[],"dailyRewardDetailInfos":[]})";
  Restart();
  // Marks the opening tutorial as done, so that the login gift can be tapped straight after the
  // start.
  Play("set tc_st_start_game bool true\nstart\nwait 0.3\ntap Day1/DayBtn");
  EXPECT_GT(Data().gold, 503);
  Play(fmt::format("expect Day1/Words/Value {}", Data().gold - 500));
}

}  // namespace
