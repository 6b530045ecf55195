/*
 * These tests drive the loaders of what a player owns, without any scene: they buy, add or use
 * something, often load the player again, and check what was kept. A reload shows which state is
 * saved and which lasts for one run only. Purchases go through `Buy`, which hands a product built
 * on the spot to the product loader, and that passes the goods on to the loaders of stock,
 * furniture, boosters and sets.
 */
#include "characters/employees/employee_catalogue.h"
#include "core/player/player_test.h"
#include "core/player/reward_grants.h"
#include "core/player/user_match_game_loader.h"
#include "core/player/user_product_loader.h"
#include "core/player/user_set_package_loader.h"
#include "core/player/user_thema_event_loader.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/products/product_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"

namespace {

using Place = InteriorPlaceType;
constexpr FacilityType kBakery = FacilityType::bakery;
constexpr MatchGameType kBaking = MatchGameType::match_baking;

class PossessionsTest : public PlayerTest {
 protected:
  // Loads the default tables and a new player. A test that replaces a table has to call `Load`
  // again before the new rows count.
  PossessionsTest() { Load(); }

  static UserInteriorLoader& Interiors() { return UserInteriorLoader::Instance(); }
  static UserMenuLoader& Menus() { return UserMenuLoader::Instance(); }
  static UserMatchGameLoader& Puzzles() { return UserMatchGameLoader::Instance(); }
  static int Stock(const std::string& key) {
    return UserIngredientLoader::Instance().GetUserIngredientState(key).count;
  }

  // Skips the product table, so a test can buy any category and value. Every purchase has the same
  // key, "thing", which is the key that shows up in the saved purchase record.
  static void Buy(ProductCategory category, const std::string& value) {
    ProductData product;
    product.productKey = "thing";
    product.productCategory = category;
    product.value = value;
    UserProductLoader::Instance().PurchaseProduct(product);
  }
};

TEST_F(PossessionsTest, FurnitureIsBoughtOnceAndTakesThePlaceOfTheLastPiece) {
  const InteriorProductData& offer =
      *InteriorLoader::Instance().GetInteriorProductData(Place::table_0, 1);
  const int follow = User::Instance().GetFollow();
  UserInteriorState* piece =
      Interiors().AddUserInterior(kBakery, Place::table_0, offer.interiorKey);
  ASSERT_TRUE(piece);
  EXPECT_FALSE(piece->setup);
  // A piece already owned and a key that is not in the catalogue are both refused with a null
  // result. The follow is compared after these attempts, so it also shows that they added nothing.
  EXPECT_FALSE(Interiors().AddUserInterior(*piece));
  EXPECT_FALSE(Interiors().AddUserInterior(kBakery, Place::table_0, "unknown"));
  EXPECT_EQ(User::Instance().GetFollow(), follow + offer.follow);
  EXPECT_THAT(Interiors().GetJustPurchasedList(), testing::ElementsAre(piece));

  Interiors().SetUpInterior(*piece);
  // Copied before the reload, so that the check does not depend on `piece` still pointing to a
  // live state.
  const std::string key = piece->key;
  Load();
  EXPECT_EQ(Interiors().GetSetUpInteriorState(kBakery, Place::table_0)->key, key);
  // A place has one piece standing in it, so setting up the new one displaced the table_rustic.
  EXPECT_FALSE(Interiors().CheckSetUpInterior(kBakery, Place::table_0, "table_rustic"));
}

TEST_F(PossessionsTest, ARecipeIsMadeFromStockAndItsMenuIsThenOrderedInItsOwnFacility) {
  UserRecipeState& recipe = *UserRecipeLoader::Instance().GetUserRecipeState("recipe_egg_bun");
  EXPECT_FALSE(recipe.CheckAbleToMake());
  // Adds exactly the amounts the recipe asks for, so the check below also covers stock that is
  // just enough.
  for (const auto& line : recipe.recipeData()->unlockIngredients) {
    UserIngredientLoader::Instance().AddUserIngredientState(line.key, line.count);
  }
  EXPECT_TRUE(recipe.CheckAbleToMake());
  UserRecipeLoader::Instance().StartMaking(recipe);
  EXPECT_TRUE(recipe.CheckMaking());
  // A recipe that is being made cannot be started a second time.
  EXPECT_FALSE(recipe.CheckAbleToMake());

  // Adding the menu is what finishes the recipe: it becomes owned and checked, and the making
  // ends. A second call returns false.
  EXPECT_TRUE(Menus().AddMenu("egg_bun"));
  EXPECT_FALSE(Menus().AddMenu("egg_bun"));
  EXPECT_TRUE(recipe.own && recipe.isChecked);
  EXPECT_FALSE(recipe.CheckMaking());

  std::set<std::string> ordered;
  // The choice is random, so 200 draws are gathered to let every possible menu turn up. The set
  // sorts its keys, which is why `ElementsAre` can expect a fixed order.
  for (int i = 0; i < 200; ++i) ordered.insert(Menus().GetRandomUserMenu(kBakery)->key);
  EXPECT_THAT(ordered, testing::ElementsAre("country_loaf", "egg_bun"));
  EXPECT_EQ(Menus().GetRandomUserMenu(FacilityType::garden)->key, "espresso");
}

TEST_F(PossessionsTest, AMenuLevelsUpOnItsPointsAsFarAsTheCap) {
  UserMenuState& menu = *Menus().GetUserMenuState("espresso");
  EXPECT_FALSE(menu.CheckAbleToLvUp());
  // Far more points than the levels need, so the loop below ends at the cap of 5 and not for lack
  // of points.
  Menus().OrderedMenu("espresso", 1000000);
  while (menu.CheckAbleToLvUp()) Menus().LvUpMenu(menu);
  EXPECT_EQ(menu.lv, 5);
  // The price follows the level the player has reached, so the espresso at level 5 is the dearest
  // menu owned.
  EXPECT_EQ(Menus().GetMaxPriceMenu(), MenuLoader::Instance().GetMenuData("espresso")->GetValue(5));
}

TEST_F(PossessionsTest, ACustomerIsNewForOneRunAndBecomesARegularOnlyWhenRegistered) {
  UserCustomerLoader& customers = UserCustomerLoader::Instance();
  EXPECT_FALSE(customers.AddCustomer("unknown", true, true));
  EXPECT_TRUE(customers.AddCustomer("duck", true, true));
  EXPECT_FALSE(customers.AddCustomer("duck", true, true));
  EXPECT_TRUE(customers.CheckAddedNewCustomer("duck"));
  // The duck needs 50 favorites: 49 are too few, and one more is enough. Even then it is no
  // regular until `RegisterRegular` is called.
  customers.FavoriteUp("duck", 49);
  EXPECT_FALSE(customers.GetUserCustomerState("duck")->CheckAbleToRegular());
  customers.FavoriteUp("duck", 1);
  EXPECT_TRUE(customers.GetUserCustomerState("duck")->CheckAbleToRegular());
  EXPECT_FALSE(customers.CheckRegular("duck"));
  customers.RegisterRegular("duck");
  Load();
  EXPECT_TRUE(UserCustomerLoader::Instance().CheckRegular("duck"));
  // Being new is not saved, so the reload ends it, while the regular status stays.
  EXPECT_FALSE(UserCustomerLoader::Instance().CheckAddedNewCustomer("duck"));
}

TEST_F(PossessionsTest, TheDrawLevelFollowsTheNumberOfDrawsAndDutySurvivesARestart) {
  UserEmployeeLoader& staff = UserEmployeeLoader::Instance();
  const EmployeeData& mouse = *EmployeeLoader::Instance().GetEmployeeData("waiter_mouse");
  // The row of level 2 holds the number of draws that leads to it. The level is checked before
  // each draw, so it must stay 1 up to the last one, which raises it.
  for (int i = 0; i < EmployeeLoader::Instance().GetEmployeeLvUpInfo(2)->count; ++i) {
    EXPECT_EQ(staff.userRandomPickState.lv, 1);
    staff.AddRandomPickCount(mouse);
  }
  // The chick is put on duty twice but counted once, giving two employees for three calls.
  for (const char* key : {"waiter_mouse", "waiter_chick", "waiter_chick"}) staff.SetUp(key);
  EXPECT_EQ(staff.GetSetUpEmployee().size(), 2u);
  staff.Release("waiter_chick");
  Load();
  EXPECT_EQ(UserEmployeeLoader::Instance().userRandomPickState.lv, 2);
  EXPECT_TRUE(UserEmployeeLoader::Instance().CheckSetUp("waiter_mouse"));
  EXPECT_FALSE(UserEmployeeLoader::Instance().CheckSetUp("waiter_chick"));
}

TEST_F(PossessionsTest, APackageGrantsEveryRowAndIsRecordedOnce) {
  UseTable("PackageInfo", R"([
      {"packageKey":"outer","productCategory":"gold","value":"100"},
      {"packageKey":"outer","productCategory":"package","value":"inner"},
      {"packageKey":"outer","productCategory":"subscription","value":"sub_nothing-5"},
      {"packageKey":"inner","productCategory":"all_ingredient","value":"bakery-8"},
      {"packageKey":"inner","productCategory":"ingredient","value":"ing_egg-2"},
      {"packageKey":"inner","productCategory":"ad_ticket","value":"3"},
      {"packageKey":"loop","productCategory":"package","value":"loop"}])");
  UseTable("ProductData", "[]");
  Load();
  // A line that could not be granted is left out as the table is read.
  ProductLoader::Instance();
  // Rows are counted from 1, so row 3 is the sub_nothing line.
  EXPECT_TRUE(TakeError("Json/PackageInfo, row 3, value: expected a booster"));
  Buy(ProductCategory::package, "outer");
  // 500 at the start plus 100 from the outer package. The inner package adds its goods in the same
  // purchase: 8 of each bakery ingredient, then 2 more eggs, which makes 10.
  EXPECT_EQ(Data().gold, 600);
  EXPECT_EQ(Data().adTicket, 3);
  EXPECT_EQ(Stock("ing_milk"), 8);
  EXPECT_EQ(Stock("ing_egg"), 10);
  // One record with a count of 1: the inner package leaves no record of its own.
  EXPECT_EQ(Store().GetStr("tc_ups"), R"([{"k":"thing","t":"06/02/2025 10:00:00","c":1}])");

  // The package names itself as its content, so granting it has to stop with an error instead of
  // going round forever.
  Buy(ProductCategory::package, "loop");
  EXPECT_TRUE(TakeError("contains itself"));
}

TEST_F(PossessionsTest, BoosterTimeExtendsARunningBoosterAndRestartsAnEndedOne) {
  const auto check = [] {
    return UserSubscriptionLoader::Instance().CheckSubscript(SubscriptionCategory::sub_invite);
  };
  Buy(ProductCategory::subscription, "sub_invite-60");
  SkipSeconds(30);
  Buy(ProductCategory::subscription, "sub_invite-60");
  // 30 seconds are left of the first 60, and the second purchase adds 60 to them, giving 90.
  EXPECT_EQ(check().remainTimeSec, 90);
  SkipSeconds(89.5);
  // Half a second is left, but less than a whole second no longer counts as active.
  EXPECT_FALSE(check().active);
  // The booster is long over by now. The next one runs its full 60 seconds from the purchase, with
  // neither a debt nor a rest from the old one.
  SkipSeconds(1000.5);
  Buy(ProductCategory::subscription, "sub_invite-60");
  Load();
  EXPECT_EQ(check().remainTimeSec, 60);
}

TEST_F(PossessionsTest, AWholeSetFillsEverySlotOfItsKindsButOnlyOnce) {
  constexpr SetPackageKey kSet = SetPackageKey::night_sea;
  UserSetPackageLoader& sets = UserSetPackageLoader::Instance();
  // Owning one piece beforehand must not keep the package below from completing the set.
  sets.PurchaseElement(SetPackageLoader::Instance().GetSetPackageData(kSet)->setElementDatas[1],
                       true);
  EXPECT_EQ(sets.GetOwnElementCount(kSet), 1);
  EXPECT_FALSE(sets.CheckOwnAllElement(kSet));

  Buy(ProductCategory::set_package, "night_sea");
  EXPECT_TRUE(sets.CheckOwnAllElement(kSet));
  EXPECT_TRUE(Interiors().CheckSetUpInterior(kBakery, Place::table_5, "table_night_sea"));

  // The set is already complete when it is bought again, so the second purchase must leave this
  // table standing.
  Interiors().SetUpInterior(kBakery, Place::table_0, "table_rustic");
  Buy(ProductCategory::set_package, "night_sea");
  EXPECT_TRUE(Interiors().CheckSetUpInterior(kBakery, Place::table_0, "table_rustic"));
}

TEST_F(PossessionsTest, ACatchUpSkipsCurrenciesAndWhatIsOwned) {
  const std::vector<RewardData> missing = MissingRewards({
      {RewardType::gold, "100"},
      {RewardType::all_match_game_reset, "0"},
      {RewardType::customer, "fox"},
      {RewardType::customer, "seal"},
      {RewardType::menu, "espresso"},
      {RewardType::interior, "bakery-table_0-table_rustic"},
      {RewardType::interior, "bakery-table_1-table_rustic"},
  });
  // The fox, the espresso and the table_rustic at table_0 belong to a new player, and gold and the
  // puzzle reset are skipped. Furniture is owned per place, so the same table at table_1 is still
  // missing. The result keeps the order of the input.
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[0].rewardValue, "seal");
  EXPECT_EQ(missing[1].rewardValue, "bakery-table_1-table_rustic");
}

TEST_F(PossessionsTest, AnEventSlotFurnishesEveryTableAndIsPaidOnce) {
  ThemaEventSlotData slot;
  slot.productType = EventProductType::interior;
  // Names the kind "table" without a slot number, which stands for every table of the bakery.
  slot.value = "bakery-table-table_night_sea";
  slot.unlockIngredients = {{"ing_pumpkin", 30}};
  UserThemaEventLoader& events = UserThemaEventLoader::Instnace();
  events.GetReward(slot, events.GetUserThemaEventSlot("slot"));
  Load();
  EXPECT_TRUE(UserThemaEventLoader::Instnace().GetUserThemaEventSlot("slot").rewarded);
  // The price is taken from an empty stock, so 0 - 30 gives -30. A second payment would show as
  // -60.
  EXPECT_EQ(Stock("ing_pumpkin"), -30);
  for (Place place : {Place::table_0, Place::table_5}) {
    EXPECT_EQ(Interiors().GetSetUpInteriorState(kBakery, place)->key, "table_night_sea");
  }
}

TEST_F(PossessionsTest, PlaysComeBackByWholePeriodsAndCarryTheRestOver) {
  UseTable("MatchGameData",
           R"([{"type":"match_baking","ingredients":"ing_milk/ing_egg","maxCount":"5",
      "refillSec":"600","displayMenu":"True","menuType":"bread"}])");
  Load();
  MatchGameLoader::Instance();
  for (const char* absent : {"match_fruit", "match_coffee", "e_halloween", "e_christmas"}) {
    EXPECT_TRUE(TakeError(absent));
  }
  // The clock stands at 10:00 and a play returns every 600 seconds. In the first case 25 minutes
  // hold two periods, so 2 becomes 4 and the start moves 20 minutes to 09:55, keeping the other 5.
  // A full count clears the time. A start 15 minutes ahead of the clock takes one play away and
  // moves back by one period. Without a time, 2 stays but 0 is filled up, and 8 is not cut down to
  // the maximum of 5.
  const struct {
    int count;
    const char* since;
    int countAfter;
    const char* sinceAfter;
  } cases[] = {
      {2, "06/02/2025 09:35:00", 4, "06/02/2025 09:55:00"},
      {2, "06/02/2025 08:00:00", 5, ""},
      {2, "06/02/2025 10:15:00", 1, "06/02/2025 10:05:00"},
      {2, "", 2, ""},
      {0, "", 5, ""},
      {8, "06/02/2025 08:00:00", 8, ""},
  };
  UserMatchGameState& state = Puzzles().GetUserMatchGameState(kBaking);
  for (const auto& c : cases) {
    state.count = c.count;
    state.lastRefillTimeStr = c.since;
    Puzzles().CheckCount(kBaking);
    EXPECT_EQ(state.count, c.countAfter) << c.since;
    EXPECT_EQ(state.lastRefillTimeStr, c.sinceAfter);
  }
}

TEST_F(PossessionsTest, SpentAdPlaysDoNotReturnAfterARestart) {
  const int full = MatchGameLoader::Instance().GetMatchGameData(kBaking)->maxCount;
  Puzzles().StartMatchGame(kBaking);
  Puzzles().CountUp(kBaking, 5);
  // Takes no type: it counts down the puzzle that `StartMatchGame` was given.
  Puzzles().CountDown();
  Puzzles().CheckCount(kBaking);
  Load();
  // Five extra plays minus the one spent. Neither `CheckCount` nor the reload cuts the count to
  // the maximum or fills it up again.
  EXPECT_EQ(Puzzles().GetUserMatchGameState(kBaking).count, full + 4);
  EXPECT_TRUE(Puzzles().CheckAbleToPlay(kBaking));
  EXPECT_FALSE(Puzzles().CheckAbleToPlay(MatchGameType::match_fruit));
}

}  // namespace
