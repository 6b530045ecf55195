/*
 * These tests cover progress that builds up over days: main and daily quests, achievements, levels
 * and the login rewards. They report deeds to the loaders, move the clock through `Load`, and
 * compare the state or the saved text afterwards. Several write damaged or old saves straight into
 * the store first, so that the next `Load` has to mend them.
 */
#include <climits>

#include "core/player/player_test.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_daily_reward_loader.h"
#include "core/player/user_lv_loader.h"
#include "engine/base/strings.h"
#include "progression/daily_reward/daily_reward_catalogue.h"

namespace {

using Mission = QuestMissionType;

class QuestStateTest : public PlayerTest {
 protected:
  QuestStateTest() {
    // A short chain in which each quest has its own mission type. It is registered before any
    // `Load`, and the constructor does not load, so each test can still prepare tables and saves
    // of its own.
    UseTable("MainQuestData", R"([
        {"key":"orders","order":1,"missionType":"take_order_count","missionValue":"2"},
        {"key":"milk","order":2,"missionType":"collect_ingredient","missionValue":"ing_milk-10"},
        {"key":"table","order":3,"missionType":"purchase_interior","missionValue":"bakery-table_1-table_rustic"},
        {"key":"bun","order":4,"missionType":"complete_menu","missionValue":"bakery-egg_bun"},
        {"key":"crier","order":5,"missionType":"purchase_expert","missionValue":"expert_rooster"},
        {"key":"fame","order":6,"missionType":"own_follow","missionValue":"5000"}])");
  }

  static UserMainQuestLoader& Quests() { return UserMainQuestLoader::Instance(); }
  static UserDailyQuestLoader& Dailies() { return UserDailyQuestLoader::Instance(); }
  static UserAchievementLoader& Achievements() { return UserAchievementLoader::Instance(); }
  static UserDailyRewardLoader& Login() { return UserDailyRewardLoader::Instance(); }

  static DailyRewardData Gift(RewardType type, std::string value) {
    DailyRewardData gift;
    gift.rewardType = type;
    gift.rewardValue = std::move(value);
    return gift;
  }
};

TEST_F(QuestStateTest, EachMainQuestIsMetByItsOwnDeedUntilTheChainEnds) {
  const std::pair<const char*, Action> chain[] = {
      {"orders", [] { Quests().AddMainQuest(Mission::take_order_count, 2); }},
      {"milk", [] { UserIngredientLoader::Instance().AddUserIngredientState("ing_milk", 10); }},
      {"table",
       [] {
         UserInteriorLoader::Instance().AddUserInterior(FacilityType::bakery,
                                                        InteriorPlaceType::table_1, "table_rustic");
       }},
      {"bun", [] { UserMenuLoader::Instance().AddMenu("egg_bun"); }},
      {"crier", [] { UserExpertLoader::Instance().AddExpert("expert_rooster"); }},
      {"fame", [] { User::Instance().AddFollow(5000); }},
  };
  for (const auto& [key, deed] : chain) {
    // Loading in each round shows that the cleared quests are saved and that the chain goes on
    // from there.
    Load();
    const UserMainQuestState* quest = Quests().GetUserMainQuestState();
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->key, key);
    Quests().AddMainQuest(Mission::accum_invite, 99);
    // Even the milk quest is not met by this report of 99: it looks at the stock itself, which the
    // deed then fills with 10.
    Quests().AddMainQuest(Mission::collect_ingredient, "ing_milk", 99);
    EXPECT_FALSE(quest->CheckAbleToClear()) << key;
    deed();
    EXPECT_TRUE(quest->CheckAbleToClear()) << key;
    Quests().ClearMainQuest(key);
  }
  EXPECT_FALSE(Quests().GetUserMainQuestState());
  // Empty until the callback runs, so the check below also proves that an answer came, and came
  // within the call. With the chain at its end that answer is a failure.
  std::optional<CallbackResult> answer;
  Quests().AddMainQuest(Mission::own_follow, 1, [&](CallbackResult result) { answer = result; });
  EXPECT_EQ(answer, CallbackResult::fail);
}

TEST_F(QuestStateTest, AnOldSaveNamesOnlyTheCurrentQuest) {
  Store().SetStr("tc_umqs", R"({"key":"table"})");
  Load();
  // Loading writes the old form anew as a list, in which every quest before the named one is
  // marked as cleared.
  EXPECT_EQ(Store().GetStr("tc_umqs"), R"([{"key":"orders","count":0,"clear":true},)"
                                       R"({"key":"milk","count":0,"clear":true},)"
                                       R"({"key":"table","count":0,"clear":false}])");
  // A key that is no longer in the table gives no place in the chain, so it begins again at the
  // first quest.
  Store().SetStr("tc_umqs", R"({"key":"gone"})");
  Load();
  EXPECT_EQ(Quests().GetUserMainQuestState()->key, "orders");
}

TEST_F(QuestStateTest, DailyQuestsLastTheDayAndStayResetAfterAQuickQuit) {
  Load();
  UserDailyQuestState& quest = *Dailies().GetUserDailyQuestState("daily_invite");
  EXPECT_FALSE(quest.CheckAbleToClear());
  Dailies().AddDailyQuest(Mission::accum_invite, 100000);
  EXPECT_TRUE(quest.CheckAbleToClear());
  // One quest that is met is not enough for this. The claim of the reward for all of them is a
  // separate flag, set by hand below.
  EXPECT_FALSE(Dailies().CheckAllClear());
  Dailies().ClearDailyQuest(quest);
  Dailies().SetAllClearRewardState(true);

  // 2.4 hours later it is still the same day, so both marks must hold.
  Load(0.1);
  EXPECT_TRUE(Dailies().GetUserDailyQuestState("daily_invite")->clear);
  EXPECT_TRUE(Dailies().CheckAllClearReward());

  // The first load is on the next day and resets the quests. The second follows at once with
  // nothing done in between, so the reset itself must have been saved, or the old marks would come
  // back.
  Load(1);
  Load();
  EXPECT_FALSE(Dailies().GetUserDailyQuestState("daily_invite")->clear);
  EXPECT_FALSE(Dailies().CheckAllClearReward());
  // The new day's login is counted by loading, without any deed.
  EXPECT_TRUE(Dailies().GetUserDailyQuestState("daily_login")->CheckAbleToClear());
}

TEST_F(QuestStateTest, AchievementsCountOnceUnlockedAndCannotBeClaimedWithoutEnd) {
  UseTable("AchievementData", R"([{"key":"rich","missionType":"accum_gold",
      "unlockConditionType":"active_function","unlockConditionValue":"shop"}])");
  UseTable("AchievementValueInfo", R"([{"missionType":"accum_gold","initValue":1000000000,
      "addValue":1000000000,"increasedValue":0,"isMultiClearCount":false}])");
  Load();
  UserAchievementState& rich = *Achievements().GetUserAchievementState("rich");
  Achievements().AddAchievement(Mission::accum_gold, 5);
  // The achievement is locked behind the "shop" function, and what happens before the unlock is
  // not counted later.
  EXPECT_EQ(rich.count, 0);

  Store().SetBool("shop", true);
  // Two reports of INT_MAX must stop at INT_MAX instead of overflowing to a negative count.
  Achievements().AddAchievement(Mission::accum_gold, INT_MAX);
  Achievements().AddAchievement(Mission::accum_gold, INT_MAX);
  EXPECT_EQ(rich.count, INT_MAX);
  while (rich.CheckAbleToClear() && rich.clearCount < 10) Achievements().ClearAchievement(rich);
  // The goals are 1,000,000,000 and then 2,000,000,000, both below INT_MAX. The third,
  // 3,000,000,000, does not fit an int and must stay out of reach. The limit of 10 in the loop
  // ends the test if it does not.
  EXPECT_EQ(rich.clearCount, 2);
}

TEST_F(QuestStateTest, ALostJoinTimeKeepsTheLoginDays) {
  // The save has login days but no join time, and the days must not start over because of that.
  Store().SetInt("tc_ret", 14);
  Load();
  EXPECT_EQ(User::Instance().GetRetention(), 14);
}

TEST_F(QuestStateTest, ANegativeClaimCountLoadsAsNone) {
  UseTable("AchievementData", R"([{"key":"rich","missionType":"accum_gold"}])");
  // A negative count is reported as damage and read as 0, while the rest of the entry stays
  // usable.
  Store().SetStr("USER_ACHIEVEMENT_STATE_IDX", R"([{"key":"rich","clearCount":-9,"count":0}])");
  Load();
  EXPECT_TRUE(TakeError("USER_ACHIEVEMENT_STATE_IDX is damaged"));
  EXPECT_EQ(Achievements().GetUserAchievementState("rich")->clearCount, 0);
}

TEST_F(QuestStateTest, TheLevelRisesOneWindowAtATimeAndIsRecountedAtStart) {
  UseTable("LvInfoData", R"([{"lv":"1","follow":"0"},{"lv":"2","follow":"1000"},
      {"lv":"3","follow":"2500","rewardTypes":"gold","rewardValues":"70"}])");
  Load();
  UserLvLoader::Instance().StartGame();
  // Enough for level 3 at once, yet the level stops at 2: the second check does not go past the
  // level-up that is still open.
  User::Instance().AddFollow(2500);
  UserLvLoader::Instance().CheckLvUp();
  UserLvLoader::Instance().CheckLvUp();
  EXPECT_EQ(Store().GetInt("tc_curlv"), 2);

  Load();
  UserLvLoader::Instance().StartGame();
  // A start counts the level from the follow alone, so it goes straight to 3. That level is marked
  // as rewarded, but its 70 gold is not paid and the gold stays at 500.
  EXPECT_EQ(UserLvLoader::Instance().GetLv(), 3);
  EXPECT_TRUE(UserLvLoader::Instance().GetUserLvRewardState(3).rewarded);
  EXPECT_EQ(Data().gold, 500);

  // Back to 0 follow: the recount can also lower the level.
  User::Instance().AddFollow(-2500);
  Load();
  UserLvLoader::Instance().StartGame();
  EXPECT_EQ(UserLvLoader::Instance().GetLv(), 1);
}

TEST_F(QuestStateTest, TheLoginCycleIsFiveDaysTaken) {
  Load();
  for (int day = 0; day < 5; ++day) {
    EXPECT_EQ(Login().GetTodayTargetIdx(), day);
    Load(1);  // A day on which nothing was taken.
    EXPECT_EQ(Login().GetTodayTargetIdx(), day);
    Login().GetReward(Gift(RewardType::crystal, "2"));
    Load();
    // Taking the reward marks the day but does not move the target. It moves on a later day, and
    // by one step even after a gap of three days.
    EXPECT_EQ(Login().GetTodayTargetIdx(), day);
    EXPECT_TRUE(Login().GetUserDailyRewardState().rewardedStates[day]);
    Load(3);
  }
  // Five rewards of 2 crystals. The last load of the loop came after the fifth day was taken, so
  // it closed the cycle, raised the clear count and emptied the marks.
  EXPECT_EQ(Data().crystal, 10);
  EXPECT_EQ(Login().GetTodayTargetIdx(), 0);
  EXPECT_EQ(Login().GetUserDailyRewardState().clearCount, 1);
  EXPECT_THAT(Login().GetUserDailyRewardState().rewardedStates, testing::Each(false));
}

TEST_F(QuestStateTest, ADamagedLoginCycleIsMendedAndGoesOn) {
  // Two marks for a cycle of five days, with a time that cannot be read. The target is worked out
  // from the marks: two days are taken, so it becomes 2 and the stored 9 is dropped.
  Store().SetStr("USER_DAILY_REWARD_STATE_IDX",
                 R"({"clearCount":0,"lastCheckTimeStr":"soon","rewardedStates":[true,true]})");
  Store().SetInt("DAILY_REWARD_TODAY_TARGET_IDX", 9);
  Load();
  EXPECT_EQ(Login().GetTodayTargetIdx(), 2);
  EXPECT_TRUE(TakeError("DAILY_REWARD_TODAY_TARGET_IDX is damaged"));
  EXPECT_TRUE(TakeError("USER_DAILY_REWARD_STATE_IDX.lastCheckTimeStr is damaged"));
  Login().GetReward(Gift(RewardType::crystal, "1"));
  Load(1);
  EXPECT_EQ(Login().GetTodayTargetIdx(), 3);
}

// A day that cannot be told from its time counts as over, or it would never be over.
TEST_F(QuestStateTest, ADamagedTimeOfTheDayTurnsItAndIsWrittenAgain) {
  Store().SetInt("tc_ret", 4);
  Load();
  Dailies().ClearDailyQuest(*Dailies().GetUserDailyQuestState("daily_login"));
  Login().GetReward(Gift(RewardType::crystal, "2"));
  const std::string reward = Store().GetStr("USER_DAILY_REWARD_STATE_IDX");
  const std::string today = DeviceClock::Now().ToString();
  // Without the time in the text, the replacement below would change nothing and the test would
  // prove nothing.
  ASSERT_NE(reward.find(today), std::string::npos);
  Store().SetStr("USER_DAILY_REWARD_STATE_IDX", ReplaceAll(reward, today, "13/45/2025"));
  // With these two keys, all three times that tell one day from the next are now unreadable.
  for (const char* key : {"LAST_TIME_USER_DAILY_QUEST_IDX", "tc_ljt"}) Store().SetStr(key, "soon");

  // Only 2.4 hours pass, within the same day, so it is the damage that resets the quest, moves the
  // login target from 0 to 1 and raises the login days from 4 to 5.
  Load(0.1);
  EXPECT_FALSE(Dailies().GetUserDailyQuestState("daily_login")->clear);
  EXPECT_EQ(Login().GetTodayTargetIdx(), 1);
  EXPECT_EQ(User::Instance().GetRetention(), 5);
  for (const char* key : {"LAST_TIME_USER_DAILY_QUEST_IDX", "tc_ljt",
                          "USER_DAILY_REWARD_STATE_IDX.lastCheckTimeStr"}) {
    EXPECT_TRUE(TakeError(std::string(key) + " is damaged")) << key;
  }
  const std::string now = DeviceClock::Now().ToString();
  // Each time is replaced by the present one, so the next start can tell the day again.
  EXPECT_EQ(Store().GetStr("LAST_TIME_USER_DAILY_QUEST_IDX"), now);
  EXPECT_EQ(Store().GetStr("tc_ljt"), now);
  EXPECT_NE(Store().GetStr("USER_DAILY_REWARD_STATE_IDX").find(now), std::string::npos);
}

TEST_F(QuestStateTest, LoginGoldScalesWithTheDearestMenuAndAnOwnedExpertKeepsItsLevel) {
  Store().SetStr("tc_uexs", R"([{"key":"expert_rooster","lv":3,"count":40,"own":true},
      {"key":"expert_peacock","own":true,"setUp":true}])");
  Load();
  const int dearest = UserMenuLoader::Instance().GetMaxPriceMenu();
  // A price of at least 2 makes sure that 2,000,000,000 times the price is beyond the range of an
  // int, so the second reward has to stop at INT_MAX.
  ASSERT_GT(dearest, 1);
  Login().GetReward(Gift(RewardType::gold_max_menu, "3"));
  EXPECT_EQ(Data().gold, 500 + 3 * dearest);
  Login().GetReward(Gift(RewardType::gold_max_menu, "2000000000"));
  EXPECT_EQ(Data().gold, INT_MAX);

  Login().GetReward(Gift(RewardType::expert, "expert_rooster"));
  // The rooster keeps its level and count although it is given again, but it is now the one set
  // up, in place of the peacock. The fields that the peacock's entry lacked are written with level
  // 1 and count 0.
  EXPECT_EQ(Store().GetStr("tc_uexs"),
            R"([{"key":"expert_rooster","lv":3,"count":40,"own":true,"setUp":true},)"
            R"({"key":"expert_peacock","lv":1,"count":0,"own":true,"setUp":false}])");
}

}  // namespace
