// What a start hands over to a save that missed it, through the real scenes and the real grant.

#include "core/player/player_test.h"
#include "core/player/reward_grants.h"
#include "core/player/user_lv_loader.h"
#include "core/player/user_match_game_loader.h"
#include "core/tables/packed_value.h"
#include "progression/quests/main_quest_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"

namespace {

// Each test leaves a save that lacks something the player has earned, starts the game through
// `StartQuietly`, and then looks at what the loaders own.
class CatchUpTest : public PlayerTest {
 protected:
  /// A catch-up pays no currency, and no announcement or offer covers the HUD after it.
  void StartQuietly() {
    Restart();
    Play("start-settled\nwait 1\nuntil-tappable SettingBtn 0.1");
    // The 500 is what a new save holds. The tables below also list gold and crystals, so a
    // catch-up that paid them would show here.
    EXPECT_EQ(Data().gold, 500);
    EXPECT_EQ(Data().crystal, 0);
  }

  static bool HasCustomer(const std::string& key) {
    return UserCustomerLoader::Instance().CheckOwn(key);
  }
};

TEST_F(CatchUpTest, UnrewardedLevelsGiveTheirUnlocksOnce) {
  UseTable("LvInfoData", R"([{"lv":1,"follow":0},
      {"lv":2,"follow":100,"rewardTypes":"customer","rewardValues":"cow"},
      {"lv":3,"follow":200,"rewardTypes":"gold/customer/recipe/match_game/crystal",
       "rewardValues":"200/sheep/recipe_milk_bread/match_fruit/5"},
      {"lv":4,"follow":900,"rewardTypes":"customer","rewardValues":"pig"}])");
  // 200 follow reaches level 3 but not level 4, which needs 900. Level 2 is already marked as
  // rewarded, which leaves only the row of level 3 to hand over.
  Store().SetInt("tc_udf", 200);
  Store().SetStr("tc_ulvrs", R"([{"lv":2,"rewarded":true}])");
  StartQuietly();
  EXPECT_EQ(Store().GetInt("tc_curlv"), 3);
  EXPECT_TRUE(HasCustomer("sheep"));
  EXPECT_TRUE(UserRecipeLoader::Instance().CheckOwn("recipe_milk_bread"));
  EXPECT_TRUE(UserMatchGameLoader::Instance().CheckAbleToPlay(MatchGameType::match_fruit));
  // The cow is still missing after the start: for levels the saved mark decides, not whether the
  // reward is owned.
  EXPECT_FALSE(HasCustomer("cow"));
  EXPECT_FALSE(HasCustomer("pig"));
  EXPECT_THAT(Store().GetStr("tc_ulvrs"), testing::HasSubstr(R"({"lv":3,"rewarded":true})"));
}

// The grants run in the title scene, and in season, so that the event's offer is among them.
TEST_F(CatchUpTest, SkippedQuestsGiveAllThatLasts) {
  Play("clock 10/20/2025 10:00:00");
  const std::vector<MainQuestData> quests = MainQuestLoader::Instance().GetMainQuestDatas();
  // A save that names just the last quest, so all the quests before it count as done without their
  // rewards having been given.
  Store().SetStr("tc_umqs", fmt::format(R"({{"key":"{}"}})", quests.back().key));
  StartQuietly();
  EXPECT_EQ(UserMainQuestLoader::Instance().GetUserMainQuestState()->key, quests.back().key);
  EXPECT_EQ(Data().follow, 0);
  // The last quest is still the current one, so its rewards are not due and the loop stops before
  // it. `MissingRewards` leaves currencies out, so an empty result means that everything lasting
  // is owned.
  for (size_t i = 0; i + 1 < quests.size(); ++i) {
    EXPECT_EQ(MissingRewards(quests[i].rewardDatas).size(), 0u) << quests[i].key;
  }
  Play("until-tappable ShopBtn 0.1");
}

TEST_F(CatchUpTest, AGardenLeftDuringItsAnnouncementStillBringsItsCustomer) {
  Load();
  ASSERT_FALSE(HasCustomer("frog"));
  // The garden is now owned while its customer is not. `StartQuietly` restarts the app, so this
  // state has to come back from the save.
  UserFacilityLoader::Instance().AddFacility(FacilityType::garden, false);
  StartQuietly();
  EXPECT_TRUE(HasCustomer("frog"));
}

TEST_F(CatchUpTest, ACompleteSetGivesWhatIsMissingAndLeavesThePlayersChoiceAlone) {
  UseTable("SetPackageData", R"([{"key":"night_sea","productKey":"set_night_sea",
      "rewardTypes":"gold/customer/menu/interior",
      "rewardValues":"900/seal/moon_jelly/bakery-table_0-table_candy_shop"},
      {"key":"candy_shop","productKey":"set_candy_shop",
       "rewardTypes":"customer","rewardValues":"alpaca"},
      {"key":"halloween","productKey":"set_halloween"},
      {"key":"christmas","productKey":"set_christmas"}])");
  Load();
  const SetPackageData& set =
      *SetPackageLoader::Instance().GetSetPackageData(SetPackageKey::night_sea);
  // Owning every piece completes the set without a purchase of the package, so the rewards in its
  // row have not been given yet.
  for (const SetElementData& element : set.setElementDatas) {
    const InteriorOfType piece = InteriorOfType::Parse(element.info).value();
    UserInteriorLoader::Instance().AddAtEveryPlace(piece.facilityType, piece.interiorType,
                                                   piece.key);
  }
  constexpr auto kBakery = FacilityType::bakery;
  constexpr auto kTable = InteriorPlaceType::table_0;
  // Asks the loader anew at each call, so it can be used after either restart.
  const auto standing = [] {
    return UserInteriorLoader::Instance().GetSetUpInteriorState(kBakery, kTable)->key;
  };

  StartQuietly();
  EXPECT_TRUE(HasCustomer("seal"));
  // The night_sea row gives one candy_shop table, which does not complete the candy_shop set.
  EXPECT_FALSE(HasCustomer("alpaca"));
  EXPECT_TRUE(UserMenuLoader::Instance().CheckOwn("moon_jelly"));
  EXPECT_EQ(standing(), "table_candy_shop");

  // The second start finds nothing missing from the row, so it must not put the candy_shop table
  // back in place of this one.
  UserInteriorLoader::Instance().SetUpInterior(kBakery, kTable, "table_rustic");
  StartQuietly();
  EXPECT_EQ(standing(), "table_rustic");
}

}  // namespace
