/*
 * Runs the player's saved records through a load and a write-back, then compares the store with
 * exact JSON text. A typical test fills the store from one full sample save, swaps in a spoiled or
 * unusual text for some part, has the managers read and save, and checks what was kept, mended,
 * set aside or reported. The store carries over from one Load to the next, which is how a test
 * proves that something was really saved, and also why loops must write the whole save again on
 * each pass.
 */
#include <climits>

#include "core/player/player_test.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_daily_reward_loader.h"
#include "core/player/user_lv_loader.h"
#include "core/player/user_match_game_loader.h"
#include "core/player/user_product_loader.h"
#include "core/player/user_setting.h"
#include "core/player/user_thema_event_loader.h"
#include "core/save/stored_records.h"

namespace {

using testing::HasSubstr;

/// A save with something in every part, as the game has always written it.
const std::map<std::string, std::string> kSave = {
    {"tc_ufs", R"([{"facilityType":"bakery","own":true},{"facilityType":"garden","own":false}])"},
    {"tc_uings", R"([{"key":"ing_milk","count":7},{"key":"ing_egg","count":-2}])"},
    {"tc_ucus", R"([{"key":"fox","favorite":51,"lv":0,"own":true,"regular":true}])"},
    {"tc_uints", R"([{"key":"table_rustic","facilityType":"bakery","placeType":"table_1",)"
                 R"("interiorType":"table","own":true,"setup":false}])"},
    {"tc_uems", R"([{"key":"waiter_mouse","lv":2,"count":3,"own":true,"setup":true}])"},
    {"tc_uexs", R"([{"key":"expert_rooster","lv":3,"count":40,"own":true,"setUp":true}])"},
    {"tc_ures", R"([{"key":"recipe_country_loaf","own":true,"isChecked":true},)"
                R"({"key":"recipe_espresso","own":true,"isChecked":true},)"
                R"({"key":"recipe_egg_bun","own":true,"isChecked":false,)"
                R"("startMakingTime":"06/02/2025 09:00:00"}])"},
    {"tc_mes", R"([{"key":"country_loaf","lv":3,"point":90,"own":true},)"
               R"({"key":"egg_bun","lv":1,"point":0,"own":false}])"},
    {"tc_urus", R"([{"key":"rude_skunk","visitCount":4,"own":true}])"},
    {"tc_usps", R"([{"key":"special_goose","visitCount":0,"own":true}])"},
    {"tc_umqs",
     R"([{"key":"first","count":3,"clear":true},{"key":"bun","count":0,"clear":false}])"},
    {"tc_usubs", R"([{"subCategory":"sub_invite","expiration":"06/02/2025 10:03:00","count":1}])"},
    {"tc_ups", R"([{"k":"gold_small","t":"06/01/2025 08:00:00","c":2}])"},
    {"tc_ulvrs", R"([{"lv":1,"rewarded":true}])"},
    {"tc_umgs", R"([{"type":"match_baking","own":true,"count":4,)"
                R"("lastRefillTimeStr":"06/02/2025 09:59:00"},)"
                R"({"type":"match_fruit","own":true,"count":30}])"},
    {"tc_utss", R"([{"key":"e_halloween_1","rewarded":true}])"},
    {"USER_RANDOM_PICK_STATE_IDX", R"({"lv":1,"count":1})"},
    {"USER_DAILY_QUEST_STATE_IDX",
     R"([{"missionType":"accum_invite","count":5,"key":"daily_invite","clear":false}])"},
    {"USER_ACHIEVEMENT_STATE_IDX", R"([{"missionType":"accum_gold","count":9,)"
                                   R"("key":"achievement_accum_gold","clearCount":1}])"},
    {"USER_DAILY_REWARD_STATE_IDX", R"({"clearCount":1,"lastCheckTimeStr":"06/02/2025 08:00:00",)"
                                    R"("rewardedStates":[true,false,false,false,false]})"},
};

// Fixture whose main quest table has just two rows. The sample save has cleared "first", so "bun"
// is the current quest there, while an empty store begins at "first".
class SavedRecordTest : public PlayerTest {
 protected:
  SavedRecordTest() {
    // The quest keys must match those in the sample save's tc_umqs. The second quest needs
    // bakery-egg_bun, which ties the quest part to the menu part during loading.
    UseTable("MainQuestData", R"([
        {"key":"first","order":1,"missionType":"take_order_count","missionValue":"3"},
        {"key":"bun","order":2,"missionType":"complete_menu","missionValue":"bakery-egg_bun"}])");
  }

  // Puts the complete sample save in the store, overwriting whatever an earlier pass left under
  // the same keys.
  void WriteSave() {
    for (const auto& [key, text] : kSave) Store().SetStr(key, text);
    // Written apart from kSave because this is a plain time, not a JSON record. Tests that loop
    // over kSave to damage or compare parts therefore leave it alone.
    Store().SetStr("LAST_TIME_USER_DAILY_QUEST_IDX", "06/02/2025 08:00:00");
  }

  /// Has every manager read its part and write it back.
  void LoadAndSaveAll() {
    Load();
    Data().SaveData(SaveType::all);
    // For these two, asking for the instance is all that is done. Their parts are still compared
    // with the expected text afterwards, so loading alone must leave them right in the store.
    UserEmployeeLoader::Instance();
    UserDailyRewardLoader::Instance();
    UserProductLoader::Instance().SaveProductState();
    UserLvLoader::Instance().SaveData();
    UserThemaEventLoader::Instnace().SaveSlot();
    // Adding zero exercises the update calls without changing a count: accum_invite stays at 5 and
    // accum_gold at 9, so the text can be compared exactly.
    UserMatchGameLoader::Instance().CountUp(MatchGameType::match_baking, 0);
    UserDailyQuestLoader::Instance().AddDailyQuest(QuestMissionType::accum_invite, 0);
    UserAchievementLoader::Instance().AddAchievement(QuestMissionType::accum_gold, 0);
  }
};

// With nothing stored, the player gets the defaults: 500 gold, an owned bakery and the first quest
// at zero. Menus, interiors and customers are compared with the sizes of the default lists, so
// those lists can grow without a change here.
TEST_F(SavedRecordTest, AnEmptyStoreLoadsAsTheNewPlayer) {
  Load();
  Load();  // What follows must have been saved.
  const UserLoader& defaults = UserLoader::Instance();
  EXPECT_EQ(Data().gold, 500);
  EXPECT_EQ(Store().GetStr("tc_ufs"), R"([{"facilityType":"bakery","own":true}])");
  EXPECT_EQ(Store().GetStr("tc_umqs"), R"([{"key":"first","count":0,"clear":false}])");
  EXPECT_EQ(Data().userSubscriptionStates.size(), 6u);
  EXPECT_EQ(Data().userCustomerStates.size(), defaults.GetUserDefaultCustomers().size());
  EXPECT_EQ(UserMenuLoader::Instance().GetOwnUserMenuStates().size(),
            defaults.GetUserDefaultMenu().size());
  EXPECT_EQ(UserInteriorLoader::Instance().GetSetUpInteriorState().size(),
            defaults.GetUserDefaultInterior().size());
  EXPECT_TRUE(UserRecipeLoader::Instance().CheckOwn(defaults.GetUserDefaultRecipe()[0].key));
  EXPECT_TRUE(UserCustomerLoader::Instance().GetRandomCustomer());
}

// The comparison is by text, so the order of fields and the form of numbers in kSave matter. A
// field added to a record or moved within it makes this fail until the sample is changed too. The
// sample also has ing_egg at -2, which shows that a negative ingredient count is legal and is not
// reported as damage.
TEST_F(SavedRecordTest, EveryPartIsWrittenBackAsItWasRead) {
  WriteSave();
  LoadAndSaveAll();
  for (const auto& [key, text] : kSave) EXPECT_EQ(Store().GetStr(key), text);
  EXPECT_EQ(CountLogged("damaged"), 0);
}

// The current quest asks for a menu, so rebuilding lost recipes looks into the menu part.
TEST_F(SavedRecordTest, ADamagedPartSpoilsNoOther) {
  // Each part is spoiled in turn, in six ways, while the rest of the save stays intact.
  for (const auto& [damagedKey, text] : kSave) {
    // The damages range from JSON cut in half, no text at all and bytes that are not UTF-8 to
    // valid JSON of the wrong shape: "[7]" is a list without a record, "12" a bare number. "an
    // int" is only a marker for the branch below, which stores an integer where a string is
    // expected.
    const std::string damages[] = {
        text.substr(0, text.size() / 2), "", "\xff\xfe garbage", "[7]", "12", "an int"};
    for (const std::string& damage : damages) {
      SCOPED_TRACE(damagedKey + " = " + damage);
      WriteSave();
      // The store outlives each pass, so a text set aside for the previous damage would otherwise
      // be mistaken for this one's.
      Store().SetStr(AsideKeyOf(damagedKey), "");
      if (damage == "an int") {
        Store().SetInt(damagedKey, 7);
      } else {
        Store().SetStr(damagedKey, damage);
      }
      LoadAndSaveAll();
      // Only a non-empty text counts as damage worth keeping and reporting. An empty string and a
      // value of another type leave nothing aside and raise no error, and the two checks below
      // hold for both outcomes.
      const bool hasText = !damage.empty() && damage != "an int";
      EXPECT_EQ(Store().GetStr(AsideKeyOf(damagedKey)), hasText ? damage : "");
      EXPECT_EQ(TakeError(damagedKey + " is damaged"), hasText);
      // The damaged part itself is skipped, since it is rebuilt rather than restored. The rest
      // must match to the letter, and the first mismatch ends the test because this is an ASSERT.
      for (const auto& [key, intact] : kSave) {
        if (key == damagedKey) continue;
        ASSERT_EQ(Store().GetStr(key), intact);
      }
      // These hold even when tc_ufs or tc_mes is the spoiled part: the player must still have an
      // open bakery and a menu to serve there.
      EXPECT_TRUE(UserFacilityLoader::Instance().CheckActiveFacility(FacilityType::bakery));
      EXPECT_TRUE(UserMenuLoader::Instance().GetRandomUserMenu(FacilityType::bakery));
    }
  }
}

TEST_F(SavedRecordTest, OnlyTheBadRecordsOfAPartAreLost) {
  // Only two of the six entries survive. The first egg_bun gets the default lv 1 and its point 2.9
  // is cut to 2. The second egg_bun is a duplicate, {"lv":2} has no key, null is no record and
  // "two" is no number, so those four go. The point 1e12 of country_loaf becomes 2147483647.
  Store().SetStr("tc_mes", R"([{"key":"egg_bun","own":true,"point":2.9}, {"key":"egg_bun","lv":5},
      {"lv":2}, null, {"key":"espresso","lv":"two"}, {"key":"country_loaf","point":1e12}])");
  // The first entry names no facility and the second an unknown one, so only garden stays, unowned
  // by default. The bakery is then added behind it as owned, which fixes the order in the expected
  // text.
  Store().SetStr("tc_ufs",
                 R"([{"own":false}, {"facilityType":"moon"}, {"facilityType":"garden"}])");
  // An unknown interiorType does not cost the player the record: it is written back as "table".
  Store().SetStr(
      "tc_uints",
      R"([{"key":"table_rustic","facilityType":"bakery","placeType":"table_0","interiorType":"?"}])");
  // An empty list is a valid save, not damage. It stays empty, whereas a store without this part
  // gets the default customers.
  Store().SetStr("tc_ucus", "[]");
  LoadAndSaveAll();
  EXPECT_TRUE(TakeError("tc_mes is damaged"));
  EXPECT_TRUE(TakeError("tc_ufs is damaged"));
  EXPECT_EQ(Store().GetStr("tc_mes"),
            R"([{"key":"egg_bun","lv":1,"point":2,"own":true},)"
            R"({"key":"country_loaf","lv":1,"point":2147483647,"own":false}])");
  EXPECT_EQ(Store().GetStr("tc_ufs"),
            R"([{"facilityType":"garden","own":false},{"facilityType":"bakery","own":true}])");
  EXPECT_THAT(Store().GetStr("tc_uints"), HasSubstr(R"("interiorType":"table")"));
  EXPECT_EQ(Store().GetStr("tc_ucus"), "[]");
}

// With errors allowed, a broken part must not stop the game. Nothing else is stored, so the screen
// shows the new player's 500 gold, and the damage appears once in the log and once as a crash_log
// event.
TEST_F(SavedRecordTest, AReleaseBuildReportsTheDamageAndPlaysOn) {
  Store().SetStr("tc_uints", "[{");
  Play("allow-errors\nstart-settled\nexpect StateCanvas/Gold 500");
  EXPECT_EQ(CountLogged("tc_uints is damaged"), 1);
  EXPECT_EQ(Events("crash_log", "log").size(), 1u);
}

// Formulas that go level by level would never end on a huge one, and a count far below zero
// would never again reach a target.
TEST_F(SavedRecordTest, ANumberOutOfRangeBecomesTheNearestOneInRangeAndIsReported) {
  // The key of a part, the text put in the store and the text expected after loading and saving.
  struct Case {
    std::string key, stored, mended;
  };
  // Each number moves to the nearer end of its own range: a waiter_mouse lv of 2147483647 becomes
  // 5, an expert_rooster lv of -4 becomes 1 and its count of 1e30 becomes 2147483647. The lower
  // end differs by record, as the customer's lv of -1 becomes 0, not 1.
  const Case cases[] = {
      {"tc_uems", R"([{"key":"waiter_mouse","lv":2147483647,"count":-3,"own":true,"setup":true}])",
       R"([{"key":"waiter_mouse","lv":5,"count":0,"own":true,"setup":true}])"},
      {"tc_uexs", R"([{"key":"expert_rooster","lv":-4,"count":1e30,"own":true,"setUp":true}])",
       R"([{"key":"expert_rooster","lv":1,"count":2147483647,"own":true,"setUp":true}])"},
      {"tc_mes",
       R"([{"key":"country_loaf","lv":99,"point":-1,"own":true},)"
       R"({"key":"egg_bun","lv":1,"point":0,"own":false}])",
       R"([{"key":"country_loaf","lv":5,"point":0,"own":true},)"
       R"({"key":"egg_bun","lv":1,"point":0,"own":false}])"},
      {"USER_RANDOM_PICK_STATE_IDX", R"({"lv":0,"count":-2147483648})", R"({"lv":1,"count":0})"},
      {"USER_ACHIEVEMENT_STATE_IDX",
       R"([{"missionType":"accum_gold","count":-1e30,"key":"achievement_accum_gold",)"
       R"("clearCount":-1}])",
       R"([{"missionType":"accum_gold","count":0,"key":"achievement_accum_gold",)"
       R"("clearCount":0}])"},
      {"tc_urus", R"([{"key":"rude_skunk","visitCount":-2,"own":true}])",
       R"([{"key":"rude_skunk","visitCount":0,"own":true}])"},
      {"tc_ucus", R"([{"key":"fox","favorite":-51,"lv":-1,"own":true,"regular":true}])",
       R"([{"key":"fox","favorite":0,"lv":0,"own":true,"regular":true}])"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    WriteSave();
    Store().SetStr(c.key, c.stored);
    LoadAndSaveAll();
    EXPECT_TRUE(TakeError(c.key + " is damaged"));
    // The text as it was stored is set aside unchanged, so the original numbers are not lost when
    // the mended record replaces them.
    EXPECT_EQ(Store().GetStr(AsideKeyOf(c.key)), c.stored);
    EXPECT_EQ(Store().GetStr(c.key), c.mended);
  }
  // One report for each case, although most of these records hold two bad numbers: the report is
  // made per part, not per field.
  EXPECT_EQ(CountLogged("damaged"), static_cast<int>(std::size(cases)));
}

TEST_F(SavedRecordTest, ARecordWithoutARowIsKeptButCountsForNothing) {
  // The key "gone" stands in no table. These texts must come back unchanged, so a record outlives
  // the absence of its row.
  const std::map<std::string, std::string> orphans = {
      {"tc_mes", R"([{"key":"gone","lv":2,"point":0,"own":true},)"
                 R"({"key":"espresso","lv":1,"point":0,"own":false}])"},
      {"tc_uints", R"([{"key":"gone","facilityType":"bakery","placeType":"wall",)"
                   R"("interiorType":"wall","own":true,"setup":true}])"},
      {"tc_usps", R"([{"key":"gone","visitCount":0,"own":true}])"},
      {"tc_urus", R"([{"key":"gone","visitCount":0,"own":true}])"},
      {"tc_uexs", R"([{"key":"gone","lv":1,"count":0,"own":true,"setUp":true}])"},
      {"tc_uems", R"([{"key":"gone","lv":1,"count":1,"own":true,"setup":true}])"},
      {"USER_DAILY_QUEST_STATE_IDX",
       R"([{"missionType":"accum_invite","count":0,"key":"gone","clear":false}])"},
      {"USER_ACHIEVEMENT_STATE_IDX",
       R"([{"missionType":"accum_gold","count":0,"key":"gone","clearCount":0}])"},
  };
  WriteSave();
  for (const auto& [key, text] : orphans) Store().SetStr(key, text);
  // Kept out of the orphans because it is expected to change: a current quest without a row cannot
  // be played, so the list starts over at "first" with count 0.
  Store().SetStr("tc_umqs", R"([{"key":"gone","count":0,"clear":false}])");
  LoadAndSaveAll();
  // Progress must pass the orphans by. Their counts are still 0 in the comparison below, not 5.
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::accum_gold, 5);
  UserDailyQuestLoader::Instance().AddDailyQuest(QuestMissionType::accum_invite, 5);

  for (const auto& [key, text] : orphans) EXPECT_EQ(Store().GetStr(key), text);
  EXPECT_EQ(Store().GetStr("tc_umqs"), R"([{"key":"first","count":0,"clear":false}])");
  EXPECT_EQ(UserMenuLoader::Instance().GetOwnMenuCount(), 0);
  EXPECT_EQ(UserInteriorLoader::Instance().GetOwnInteriorCount(), 0);
  EXPECT_THAT(UserInteriorLoader::Instance().GetSetUpInteriorState(), testing::IsEmpty());
  EXPECT_THAT(UserExpertLoader::Instance().GetOwnExpertStates(), testing::IsEmpty());
  EXPECT_THAT(UserEmployeeLoader::Instance().GetSetUpEmployee(), testing::IsEmpty());
  EXPECT_FALSE(UserSpecialCustomerLoader::Instance().GetRandomSpecialCustomer());
  EXPECT_FALSE(UserRudeCustomerLoader::Instance().GetRandomRudeCustomer());
  // The only daily quest is stored as not clear, yet it does not hold this back, because a quest
  // without a row is left out.
  EXPECT_TRUE(UserDailyQuestLoader::Instance().CheckAllClear());
}

// Sums stop at INT_MAX instead of wrapping round to a negative number, while a balance may fall
// below zero.
TEST_F(SavedRecordTest, BalancesSaturateAndMayBeNegative) {
  Load();
  User& user = User::Instance();
  // The new player already has 500 gold, so a plain int addition would overflow here.
  user.AddGold(INT_MAX, "", "");
  user.AddCrystal(-3, "shop", "item");
  user.AddAdTicket(2, "", "");
  user.AddFollow(INT_MAX);
  // Follow is already at INT_MAX when this interior is added, and it must still read INT_MAX at
  // the end.
  UserInteriorLoader::Instance().AddUserInterior(FacilityType::bakery, InteriorPlaceType::table_1,
                                                 "table_rustic");
  UserIngredientLoader::Instance().AddUserIngredientState("ing_egg", INT_MAX);
  UserIngredientLoader::Instance().AddUserIngredientState("ing_egg", 1);
  // Loading again makes the checks below see what was saved, not what was left in memory.
  Load();
  EXPECT_EQ(Store().GetInt("tc_udg"), INT_MAX);
  EXPECT_EQ(Store().GetInt("tc_udc"), -3);
  EXPECT_EQ(Store().GetInt("tc_at"), 2);
  EXPECT_EQ(User::Instance().GetFollow(), INT_MAX);
  EXPECT_EQ(UserIngredientLoader::Instance().GetUserIngredientState("ing_egg").count, INT_MAX);
}

TEST_F(SavedRecordTest, OnlyDaysWithAStartCountAsLoginDays) {
  // A second start on the same day adds nothing, a gap of five days adds one and not five, and a
  // clock set back adds nothing. The next day after that counts again, which gives 2.
  const std::pair<double, int> starts[] = {{0, 0}, {0.25, 0}, {5, 1}, {-2, 1}, {1, 2}};
  for (const auto& [daysLater, retention] : starts) {
    Load(daysLater);
    EXPECT_EQ(User::Instance().GetRetention(), retention);
    // The stored time follows the clock even when it goes backwards. Otherwise the last start
    // would be measured against the later day and would not count.
    EXPECT_EQ(Store().GetStr("tc_ljt"), DeviceClock::Now().ToString());
  }
}

}  // namespace
