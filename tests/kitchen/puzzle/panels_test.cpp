/*
 * Checks the panels around the puzzle board: the recipe panel, the popup for entering against
 * crystals, two panels built on a bare canvas, and the icon that flies to a counter. Tests give
 * ingredients or currency first, then open the puzzle or build the panel, and read its texts
 * through the script. Timers run in game time, so each wait falls between two whole seconds. The
 * last test recovers the random seed by trying each candidate.
 */
#include <climits>

#include "core/player/user.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "kitchen/ingredients/ingredient_flight.h"
#include "kitchen/puzzle/enter_limit.h"
#include "kitchen/puzzle/puzzle_recipe_panel.h"
#include "kitchen/puzzle/puzzle_test.h"
#include "kitchen/puzzle/puzzle_view.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "progression/rewards/reward_data.h"

namespace {

class PuzzlePanels : public PuzzleTest {
 protected:
  static void Give(const std::string& key, int count) {
    UserIngredientLoader::Instance().AddUserIngredientState(key, count);
  }
};

TEST_F(PuzzlePanels, ARecipeIsPagedToOpenedAndMadeBesideTheBoard) {
  Play("start-settled");
  UserRecipeLoader::Instance().AddRecipe("recipe_croissant", true);
  UserRecipeLoader::Instance().AddRecipe("recipe_egg_bun", false);
  Give("ing_egg", 4);
  Give("ing_flour", 12);
  Enter();
  // The panel opens on the recipe still to be opened, with a made one before it and the croissant
  // after it. Two steps forward reach the end, and one back returns to the egg bun.
  Play(R"(expect OpenRecipeBtn
          tap PreBtn
          expect RecipePanel/Complete
          expect-no PreBtn
          tap NextBtn 2
          expect-no NextBtn
          tap PreBtn
          tap OpenRecipeBtn
          expect RecipePanel/Cost 4/6
          expect-no MakeRecipeBtn)");

  Lay({"11"});
  // Collects two eggs, and 4 + 2 = 6 is just what the recipe costs, so the make button appears and
  // the stock ends at 0.
  TapCell(0, 0);
  Play("tap MakeRecipeBtn\n until IngredientIcon 1\n until RecipePanel/Countdown 3");
  EXPECT_EQ(Stock("ing_egg"), 0);
  Play("expect Counter4/CountText 2\n until RecipePanel/Complete 16");
  EXPECT_TRUE(UserMenuLoader::Instance().CheckOwn("egg_bun"));
}

TEST_F(PuzzlePanels, ACoffeeIsMadeAtOnce) {
  Play("furnish\n start-settled");
  Give("ing_bean", 40);
  Give("ing_ice", 50);
  Enter(MatchGameType::match_coffee);
  // No countdown is awaited, unlike for the bread recipe above.
  Play("tap MakeRecipeBtn\n until RecipePanel/Complete 1");
  EXPECT_TRUE(UserMenuLoader::Instance().CheckOwn("iced_coffee"));
}

TEST_F(PuzzlePanels, ARecipeWonInThePuzzleShowsAndAnEventsMenuIsMadeLikeAnyOther) {
  Start();
  // The reward arrives while the panel is already open, so the panel has to pick up the new recipe
  // without the puzzle being entered again.
  RewardData{RewardType::recipe, "recipe_croissant"}.ReceiveReward({0, 0}, "", "", true);
  Play("expect OpenRecipeBtn");

  UserRecipeLoader::Instance().AddRecipe("recipe_yule_log", true);
  Give("ing_holly", 150);
  Give("ing_snow_sugar", 150);
  auto& panel = *Scenes::Root().FindInChildren<MatchGameRecipePanel>();
  panel.SetReicpeData(*RecipeLoader::Instance().GetRecipeData("recipe_yule_log"));
  // The latte is not taken over: the panel keeps the event's recipe, as the key and the cost of
  // 150 show.
  panel.SetReicpeData(*RecipeLoader::Instance().GetRecipeData("recipe_latte"));
  panel.UpdatePanel();
  EXPECT_EQ(panel.recipeData->key, "recipe_yule_log");
  Play("expect MakeRecipeBtn\n expect RecipePanel/Cost 150/150\n expect-no OpenRecipeBtn");
}

TEST_F(PuzzlePanels, PayingToEnterIsPricedByTheWaitAndNeedsTheCrystals) {
  Play("start-settled");
  // The cast is unchecked, so the popup type and the class have to match.
  auto& popup = static_cast<MatchGameEnterLimitPopupCanvas&>(
      *PopupMgr::Instance()->OpenPopup(PopupType::enter_limit, MatchGameType::match_baking));
  popup.matchGamePayEnterBtn->SetData(MatchGameType::match_baking, 59);
  Play("wait 0.3\n expect PayEnterBtn 3");
  popup.matchGamePayEnterBtn->SetData(MatchGameType::match_baking, 3600);
  Play("expect PayEnterBtn 20");

  // One crystal short of the price. The refusal must leave the popup open, so that the same button
  // works once the balance is 20.
  User::Instance().userData.crystal = 19;
  Play("tap PayEnterBtn\n expect EnterLimitPopup");
  EXPECT_TRUE(PopupMgr::Instance()->GetBasePopupCanvas(PopupType::lack_currency)->IsShown());
  PopupMgr::Instance()->ClosePopup(PopupType::lack_currency);
  User::Instance().userData.crystal = 20;
  Play("tap PayEnterBtn\n until LeavePuzzleBtn 3");
  EXPECT_EQ(User::Instance().userData.crystal, 0);

  popup.OpenCanvas(MatchGameType::match_baking);
  // After 1.2 of 2 seconds the text shows 1s, and the popup closes by itself when the rest runs
  // out.
  popup.StartRoutine(popup.ProcessTimer(2));
  Play("wait 1.2\n expect TimerText 1s\n until-no EnterLimitPopup 1");
}

TEST_F(PuzzlePanels, TheSparePanelsCountDownAndShowACost) {
  Play("start-settled");
  Node& canvas = AddCanvas(Scenes::Root(), "Spare");
  auto& limit = Instantiate(BuildEnterLimitPanel, canvas, kit::Size(200, 72));
  limit.StartRoutine(limit.ProcessTimer(3));
  Play("wait 1.2\n expect EnterLimitPanel 2s");
  // Starting the switch stops the countdown. Were it still running, 2.4 of the 3 seconds would
  // have passed and the text would show 1s.
  limit.StartSwitch(AreaType::garden);
  Play("wait 1.2\n expect EnterLimitPanel 2s");

  auto& card = Instantiate(BuildTargetRecipePanel, canvas, kit::Size(850, 256));
  card.SetRecipeData(*RecipeLoader::Instance().GetRecipeData("recipe_egg_bun"));
  Give("ing_egg", 2);
  card.UpdatePanel();
  Play("expect TargetRecipePanel/Cost 2/6");
}

using IngredientFlight = GameTest;

TEST_F(IngredientFlight, AnIconWaitsOnceItHasPoppedThenFliesToItsEndAndHides) {
  auto& icon = Instantiate(BuildIngredientFlightIcon, AddCanvas(Scenes::Root(), "Icons"));
  const Vec2 end(900, 1500);
  // The same icon flies twice, so its state has to start afresh; the path still has 21 points
  // after the second flight, not 42.
  for (const bool scatter : {false, true}) {
    bool popped = false;
    icon.SetTargetPos({100, 200}, end, scatter);
    icon.ShowEffect([&] { popped = true; });
    RunSeconds(0.5);
    EXPECT_TRUE(popped && icon.IsShown());

    std::optional<Vec2> arrivedAt;
    // The position is noted in the callback, before the icon hides.
    icon.StartMove([&] { arrivedAt = icon.GetNode().Position(); });
    ASSERT_TRUE(RunUntil([&] { return !icon.IsShown(); }, 1.2));
    EXPECT_LT(Distance(arrivedAt.value(), end), 0.01f);
    EXPECT_EQ(icon.beziermovePosList.size(), 21u);
  }
  // The first two points are the ends and the last two the bends. Halfway the weights are 1/8 for
  // an end and 3/8 for a bend: x is 8/8 + 3 * 8/8 = 4, y is 3 * 8/8 + 3 * 16/8 = 9.
  EXPECT_EQ(IngredientTakeUIEffect::BezierPos(0.5f, {0, 0}, {8, 0}, {0, 8}, {8, 16}), Vec2(4, 9));
}

TEST_F(IngredientFlight, AFlightReseedsTheRandomSourceWithADrawBelowAThousand) {
  // None of these starting seeds lies below 1000, so a match found below must come from the
  // reseeding.
  for (const uint64_t seed : {1000ULL, 123456789ULL, 1ULL << 40}) {
    Options().seed = seed;
    Restart();
    auto& icon = Instantiate(BuildIngredientFlightIcon, AddCanvas(Scenes::Root(), "Icons"));
    icon.SetTargetPos({100, 200}, {900, 1500}, false);
    icon.StartMove({});
    // Compared with the same draw from each candidate seed. The wide range makes a chance match
    // between two seeds unlikely, so exactly one should fit.
    const int drawnAfter = Random::Range(0, INT_MAX);
    // The path's bends take three draws from the new seed.
    std::vector<uint64_t> seeds;
    for (uint64_t k = 0; k < 1000; ++k) {
      Random::InitState(k);
      for (int bend = 0; bend < 3; ++bend) Random::Range(0.0f, 1.0f);
      if (Random::Range(0, INT_MAX) == drawnAfter) seeds.push_back(k);
    }
    EXPECT_EQ(seeds.size(), 1u) << seed;
  }
}

}  // namespace
