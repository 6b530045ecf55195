/*
 * Plays the kitchen's screens in a running game, mixing scripted taps with direct calls to the
 * managers. SetUp starts the game with the bakery showcase already saved; a test then gives
 * recipes, ingredients or currency through the user loaders, acts, and reads back the menus owned,
 * the balance or the labels shown. Making is timed by the device clock, so tests skip time and
 * restart the game instead of waiting. A recipe counts as made once the player owns its menu.
 */
#include "core/player/user.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/clocks.h"
#include "engine/base/strings.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "kitchen/events/season_scenery.h"
#include "kitchen/events/thema_event_mgr.h"
#include "kitchen/garden_menu/garden_menu.h"
#include "kitchen/ingredients/ingredient_inventory.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/menus/menu_windows.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_making.h"
#include "kitchen/recipes/recipe_windows.h"
#include "kitchen/showcase/showcase_mgr.h"
#include "kitchen/showcase/showcase_shelves.h"
#include "kitchen/showcase/showcase_slot.h"
#include "support/game_test.h"
#include "ui_kit/kit.h"
#include "world/areas/area_mgr.h"

namespace {

class KitchenTest : public GameTest {
 protected:
  void SetUp() override { Play("set bakery_showcase bool true\nstart-settled"); }

  static const RecipeData& Bread(size_t index) {
    return RecipeLoader::Instance().GetRecipeDatas(MenuType::bread).at(index);
  }
  static const MenuData& Menu(const std::string& key) {
    return *MenuLoader::Instance().GetMenuData(key);
  }
  static bool IsMade(const RecipeData& recipe) {
    return UserMenuLoader::Instance().CheckOwn(recipe.menuKey);
  }
  // Gives exactly the amounts the recipe asks for, so a purchase is affordable once.
  static void Stock(const RecipeData& recipe) {
    UserRecipeLoader::Instance().AddRecipe(recipe, true);
    for (const UnlockIngredientData& line : recipe.unlockIngredients) {
      UserIngredientLoader::Instance().AddUserIngredientState(line.key, line.count);
    }
  }
  static void Buy(const RecipeData& recipe) {
    Stock(recipe);
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(RecipeInfoMgr::Instance()->BuyRecipe(recipe));
  }
};

TEST(MakeNowPrice, IsTenCrystalsAWholeMinuteWithinBounds) {
  // Whole minutes times ten, held between 2 and 100: 59 seconds is 0 minutes and rises to 2, 599
  // is 9 minutes and 90, and 7200 would be 1200 but stops at 100.
  const std::pair<int, int> cases[] = {{0, 2}, {59, 2}, {61, 10}, {599, 90}, {7200, 100}};
  for (const auto& [seconds, crystals] : cases) {
    EXPECT_EQ(RecipeMakeImediatelyBtn::PriceFor(seconds), crystals) << seconds;
  }
}

TEST_F(KitchenTest, MakingGoesOnWhileTheGameIsClosed) {
  constexpr size_t kLong = 20;
  for (const size_t index : {size_t{1}, size_t{2}, size_t{3}, kLong}) Buy(Bread(index));
  // Long enough for the three short recipes with a minute to spare. The assertion below makes sure
  // that the long one still has more than a minute to go.
  const int away = Bread(3).makingSec + 60;
  ASSERT_GT(Bread(kLong).makingSec, away + 60);

  Play(fmt::format("kill\nskip {}\nstart-settled\nwait 1", away));

  for (const size_t index : {1, 2, 3}) EXPECT_TRUE(IsMade(Bread(index))) << index;
  EXPECT_FALSE(IsMade(Bread(kLong)));
  // The tolerance of 10 covers the seconds that pass while the game starts and the script waits.
  EXPECT_NEAR(RecipeInfoMgr::Instance()->GetRemainSec(Bread(kLong)), Bread(kLong).makingSec - away,
              10);
}

// Counted from "now" at every launch, a start that does not read would keep a long recipe from
// ever being done; it begins again once instead.
TEST_F(KitchenTest, AMakingWhoseStartDoesNotReadBeginsAgainOnceAndEnds) {
  constexpr size_t kLong = 20;
  Buy(Bread(kLong));
  const std::string key = Bread(kLong).key;
  const int half = Bread(kLong).makingSec / 2;
  // Taken right after the purchase so that it matches the start written into the save; the
  // assertion below stops the test if the text is not there.
  const std::string start = DeviceClock::Now().ToString();
  std::string saved = Play("kill\nget tc_ures");
  ASSERT_NE(saved.find(start), std::string::npos) << saved;
  // Drops everything up to the equals sign, then swaps the start for a date with month 13 and hour
  // 25, which cannot be read.
  saved = ReplaceAll(Trim(saved.substr(saved.find('=') + 1)), start, "13/45/2025 25:00:00");

  // The damaged date is reported as an error, which the script has to allow. This launch begins
  // the making again.
  Play(fmt::format("allow-errors\nset tc_ures text {}\nstart-settled", saved));
  EXPECT_EQ(CountLogged("tc_ures/" + key + ".startMakingTime is damaged"), 1);
  // Neither skip is enough alone, but two of half + 5 are: for 3600 seconds, 1805 + 1805 = 3610.
  // If the second launch began the making again too, it would still be running at the end.
  Play(fmt::format("kill\nskip {0}\nstart-settled\nkill\nskip {0}\nstart-settled\nwait 3",
                   half + 5));
  EXPECT_TRUE(IsMade(Bread(kLong)));
}

TEST_F(KitchenTest, OverdueRecipesEachCompleteOnceThoughOneOfThemRewardsRecipes) {
  // No shipped menu does. Those listed earlier move every later recipe along in the owned list.
  auto& rewards = const_cast<MenuData&>(Menu(Bread(5).menuKey)).rewardDatas;
  // Gives recipes 1 to 4 their state entries before 5, 6 and 7 are bought, and makes them the
  // reward of menu 5.
  for (const size_t index : {1, 2, 3, 4}) {
    UserRecipeLoader::Instance().GetUserRecipeState(Bread(index).key);
    rewards.push_back({RewardType::recipe, Bread(index).key});
  }
  for (const size_t index : {5, 6, 7}) Buy(Bread(index));
  const int crystals = User::Instance().userData.crystal;

  Play("skip 86400");
  // The second check must find nothing left to complete; a recipe completed twice would show in
  // the crystals, which rise by 5 for each of the three.
  RecipeInfoMgr::Instance()->CheckMakingRecipe();
  RecipeInfoMgr::Instance()->CheckMakingRecipe();

  for (const size_t index : {5, 6, 7}) EXPECT_TRUE(IsMade(Bread(index))) << index;
  EXPECT_EQ(User::Instance().userData.crystal, crystals + 3 * 5);
  EXPECT_TRUE(UserRecipeLoader::Instance().CheckOwn(Bread(4).key));
  // A rewarded recipe is owned but not yet made.
  EXPECT_FALSE(IsMade(Bread(4)));
}

TEST_F(KitchenTest, MakeNowChargesNeitherThePoorNorForAMenuThatArrivedMeanwhile) {
  const RecipeData& recipe = Bread(20);
  // A reference, so it follows the balance through the changes below.
  const int& crystals = User::Instance().userData.crystal;
  Buy(recipe);
  // The price stops at 100, so the player must hold less for the refusal to be certain.
  ASSERT_LT(crystals, 100);
  RecipeInfoMgr::Instance()->OpenRecipeMakingTime(recipe);
  Play("until-tappable FinishBtn\ntap FinishBtn");
  BasePopupCanvas& lack = *PopupMgr::Instance()->GetBasePopupCanvas(PopupType::lack_currency);
  EXPECT_TRUE(lack.IsShown());
  EXPECT_FALSE(IsMade(recipe));
  lack.ActiveCanvas(false);

  User::Instance().userData.crystal = 500;
  // The menu arrives while the making window is still open. The next tap closes the window and
  // leaves the balance at 500.
  UserMenuLoader::Instance().AddMenu(recipe.menuKey);
  Play("tap FinishBtn\nexpect-no RecipeMakingCanvas");
  EXPECT_EQ(crystals, 500);
}

TEST_F(KitchenTest, ShelvesShowWaitingThenMadeThenLocked) {
  // The recipe further down the list is added first, so the order on the shelves cannot simply be
  // the order of adding.
  UserRecipeLoader::Instance().AddRecipe(Bread(5), false);
  UserRecipeLoader::Instance().AddRecipe(Bread(2), true);
  UserMenuLoader::Instance().AddMenu(Bread(3).menuKey);
  Play("tap ShowcaseBtn\nuntil-tappable RecipeBookBtn");

  std::vector<const RecipeData*> shown;
  const auto& shelves =
      BakeryShowcaseMgr::Instance()->showcaseWorldCanvas->showcaseMainPanel->groupPanelLists;
  for (const BakeryDisplayGroupPanel* shelf : shelves) {
    for (const BakeryDisplayPanel* slot : shelf->displayPanels) {
      // A shelf may have more places than recipes, and those without one are passed over.
      if (slot->recipeData) shown.push_back(slot->recipeData);
    }
  }
  EXPECT_EQ(shown.size(), RecipeLoader::Instance().GetRecipeDatas(MenuType::bread).size());
  shown.resize(6);
  // Recipes 2 and 5 wait to be made, 3 and 0 are made although this test added just 3, and the
  // locked ones follow from 1 in catalogue order. The pointers compare equal because the slots
  // refer to the catalogue's own entries.
  EXPECT_EQ(shown, (std::vector{&Bread(2), &Bread(5), &Bread(3), &Bread(0), &Bread(1), &Bread(4)}));

  Play("tap BakingPuzzleBtn\nuntil-tappable LeavePuzzleBtn\nexpect-key tc_ppc 1");
}

TEST_F(KitchenTest, TheBookListsWhatIsStillToBeFoundAndSaysWhenNothingIs) {
  // No ingredients have been given, hence 0 of 6. The two escapes close the recipe's window and
  // then the book, so that it can be opened afresh below.
  Play(R"(tap ShowcaseBtn
          until-tappable RecipeBookBtn
          tap RecipeBookBtn
          until-tappable Entry
          expect-no Body/Complete
          expect Entry/Name "Sunny Egg Bun"
          tap Entry
          expect RecipeBookInfoCanvas/Window/Body/Cost 0/6
          key escape
          key escape)");
  for (const RecipeData& recipe : RecipeLoader::Instance().GetRecipeDatas(MenuType::bread)) {
    UserRecipeLoader::Instance().AddRecipe(recipe, true);
  }
  // With each bread recipe added, the book swaps both its entries and its hint for the completion
  // notice.
  Play("tap RecipeBookBtn\nexpect Body/Complete\nexpect-no Entry\nexpect-no Body/Hint");
}

TEST_F(KitchenTest, ARecipeIsMadeInsideThePuzzle) {
  // Recipe and ingredients are in hand before the puzzle opens, so no piece has to be collected.
  Stock(Bread(1));
  Play(R"(tap ShowcaseBtn
          until-tappable BakingPuzzleBtn
          tap BakingPuzzleBtn
          until-tappable MakeRecipeBtn
          tap MakeRecipeBtn
          until RecipePanel/Countdown 3
          until RecipePanel/Complete 16)");
  EXPECT_TRUE(IsMade(Bread(1)));
}

TEST_F(KitchenTest, AMenuNotOwnedShowsNoValuesAndLeavesTheLevelAlone) {
  MenuInfoMgr& menus = *MenuInfoMgr::Instance();
  menus.OpenMenu(Menu("country_loaf"));
  EXPECT_EQ(menus.menuInfoCanvas->lvText->Text(), "Lv.1");
  menus.OpenMenu(Menu("egg_bun"));
  // The text is the one left by the owned menu before it; what marks this menu as not owned is its
  // tinted picture and hidden values.
  EXPECT_EQ(menus.menuInfoCanvas->lvText->Text(), "Lv.1");
  EXPECT_NE(menus.menuInfoCanvas->menuImg->color, Color::White());
  EXPECT_FALSE(menus.menuInfoCanvas->valuePanel->IsShown());

  menus.OpenMenuSimple(Menu("egg_bun"));
  Play("expect MenuSimpleCanvas/Window/Body/Facts/Price/Value 15");
}

TEST_F(KitchenTest, AGardenSlotSendsThePlayerToWhereItsMenuComesFrom) {
  GardenMenuMgr::Instance()->OpenGardenMenu();
  GardenRecipeDisplayPanel& slot = GardenMenuMgr::Instance()->menuCanvas->recipePanels[0];
  slot.SetRecipeData(RecipeLoader::Instance().GetRecipeDataWithMenu("pumpkin_pie"));
  // Called directly, without a tap on the screen. The pie belongs to an event that is not running,
  // so a toast appears instead of the recipe window.
  slot.OnClicked();
  Play("expect-no RecipeCanvas\nexpect Toast \"This event is out of season.\"");
}

TEST_F(KitchenTest, AnAnnouncementLeadsToTheEventWhereItsButtonDoesNotShow) {
  // The game is started again under a clock on which the Christmas event runs; its button is
  // awaited to prove that before the showcase is opened.
  Play(R"(kill
          clock 01/02/2030 10:00:00
          set tc_udf int 1000
          start-settled
          until e_christmas_btn 1
          tap ShowcaseBtn
          until-tappable RecipeBookBtn)");
  ThemaEventMgr::Instance()->UpdateMgr();
  // Opened from the showcase, where the event's own button is absent, so the way to the puzzle has
  // to lead through GoBtn.
  PopupMgr::Instance()->OpenPopup(PopupType::themaEventPB, std::string("e_christmas"));
  Play(R"(expect-no e_christmas_btn
          until-tappable GoBtn
          tap GoBtn
          expect-no ThemaEventPopup
          until-tappable EventPuzzleBtn
          tap EventPuzzleBtn
          until-tappable InPuzzle/InventoryBtn)");
  EXPECT_EQ(SoundMgr::Instance()->curBGM, SoundBGMName::puzzle_christmas);
}

TEST_F(KitchenTest, SceneryFollowsItsFirstRunningSeason) {
  const SeasonInfo june{"06/01/2020 00:00:00", "07/01/2020 00:00:00", true};
  // Same dates as the season above, so the flag alone decides that this one is not running.
  const SeasonInfo over{"06/01/2020 00:00:00", "07/01/2020 00:00:00", false};
  SpriteRenderer& picture = AddSprite(Scenes::Root(), "Prop", {});
  // The first entry is not running and is passed over; the second and third both run, and the
  // earlier one wins.
  picture.GetNode().Add<SeasonSprite>().seasonInfos = {
      {over, "icons/lock"}, {june, "icons/gift"}, {june, "icons/new"}};
  auto& object = Scenes::Root().AddChild("GardenProp").Add<SeasonObject>();
  object.seasonInfos = {june};
  // Its season runs, but the garden is not owned, which is enough to hide the object. Switching to
  // the bakery and updating shows it at once.
  object.checkFacilityOwn = true;
  object.facilityType = FacilityType::garden;
  Step(2);

  EXPECT_EQ(picture.sprite.Path(), "icons/gift");
  EXPECT_FALSE(object.IsShown());
  object.facilityType = FacilityType::bakery;
  object.UpdateObj();
  EXPECT_TRUE(object.IsShown());
}

TEST_F(KitchenTest, PanelsThatNoScreenHoldsWriteTheirTexts) {
  Node& node = kit::Overlay(Scenes::Root(), "Spare", kit::Layer::info);
  // The three panels below write to this one label, so each has to be checked before the next is
  // set up.
  Label& label = kit::Text(node, "Text", kit::Fill());
  UserMenuState state{.key = "egg_bun", .lv = 2, .own = true};

  auto& level = node.Add<MenuLevelPanel>();
  level.lvText = &label;
  // The panel has to see later changes to this local state: lv goes from 2 to 5 with no second
  // SetMenuData. It shows the level that an upgrade would reach, 2 + 1 = 3, and MAX at 5.
  level.SetMenuData(Menu("egg_bun"), state);
  level.UpdatePanel();
  EXPECT_EQ(label.Text(), "Lv.3");
  state.lv = 5;
  level.UpdatePanel();
  EXPECT_EQ(label.Text(), "MAX");

  auto& follow = node.Add<MenuFollowPanel>();
  follow.followText = &label;
  follow.SetMenuData(Menu("egg_bun"));
  EXPECT_EQ(label.Text(), "8");

  auto& category = node.Add<IngredientCategoryPanel>();
  category.categoryText = &label;
  category.ingredientCategory = IngredientCategory::fruit;
  category.InitPanel();
  EXPECT_EQ(label.Text(), "Fruit");
}

TEST_F(KitchenTest, AutoplayMakesRecipesAndLevelsMenus) {
  // Autoplay needs something to make and the means to level up: ingredients for one recipe, gold,
  // and orders of an owned menu. How far it gets is left open, so level 2 is the least accepted.
  Stock(Bread(1));
  User::Instance().userData.gold = 100000;
  UserMenuLoader::Instance().OrderedMenu("country_loaf", 10);
  Play("autoplay 120");
  EXPECT_TRUE(IsMade(Bread(1)));
  EXPECT_GE(UserMenuLoader::Instance().GetUserMenuState("country_loaf")->lv, 2);
}

}  // namespace
