/*
 * Checks what the catalogues answer once the player's state is taken into account: menu prices by
 * level, recipes by ownership, and event slots by ingredients and claimed rewards. Each test calls
 * Load first, then changes the user loaders and asks the same catalogue objects again.
 */
#include "core/player/player_test.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_thema_event_loader.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"

using KitchenCatalogue = PlayerTest;

TEST_F(KitchenCatalogue, AMenusPriceAndUpgradeGrowWithThePlayersLevelOfIt) {
  Load();
  MenuData menu = *MenuLoader::Instance().GetRandomMenu(FacilityType::bakery);
  // The menu is a copy, so the catalogue keeps its own numbers. The value is 100 + 10 * (level -
  // 1), 120 at level 3, and the upgrade price 500 + 200 * level; level 0 is valued like level 1.
  menu.menuUpgardeInfo = {100, 10, 500, 200};
  EXPECT_EQ(menu.GetValue(), 100);
  EXPECT_EQ(menu.GetUpgradePrice(1), 700);

  UserMenuLoader::Instance().GetUserMenuState(menu.key)->lv = 3;
  EXPECT_EQ(menu.GetValue(), 120);
  EXPECT_EQ(menu.GetValue(0), 100);
}

TEST_F(KitchenCatalogue, RecipesAreBrowsedFromTheFirstThatIsNotOwned) {
  Load();
  const RecipeLoader& recipes = RecipeLoader::Instance();
  const auto& breads = recipes.GetRecipeDatas(MenuType::bread);
  EXPECT_EQ(recipes.GetNextRecipeData(MenuType::bread), &breads[1]);
  EXPECT_EQ(recipes.GetNextRecipeData(MenuType::coffee),
            &recipes.GetRecipeDatas(MenuType::coffee).back());
  EXPECT_EQ(recipes.GetPreRecipeData(MenuType::bread, 1), &breads.front());
  EXPECT_EQ(recipes.GetPreRecipeData(MenuType::bread, 0), nullptr);
  // Index size() + 1 is the first whose predecessor would lie beyond the end.
  EXPECT_EQ(recipes.GetPreRecipeData(MenuType::bread, static_cast<int>(breads.size()) + 1),
            nullptr);
}

TEST_F(KitchenCatalogue, EventSlotsOpenInOrderAndForTheirIngredients) {
  // The table is replaced before Load, which builds the slots from it. Its rows are listed against
  // their order, so slots[0] must be "first".
  UseTable("ThemaEventSlotData", R"([
      {"key": "gift", "type": "e_halloween", "slotType": "reward", "productType": "customer",
       "value": "bat", "order": "2"},
      {"key": "first", "type": "e_halloween", "slotType": "product", "productType": "customer",
       "value": "bat", "order": "1", "ing_0": "ing_candy", "ing_0_v": "5", "ing_1": "", "ing_1_v": "9"}])");
  Load();
  const auto slots =
      ThemaEventLoader::Instance().GetThemaEventSlotDatas(ThemaEventType::e_halloween);
  ASSERT_EQ(slots.size(), 2u);
  const auto claimable = [&] {
    return std::pair(slots[0]->CheckAbleToGetReward(), slots[1]->CheckAbleToGetReward());
  };

  UserIngredientLoader::Instance().AddUserIngredientState("ing_candy", 4);
  EXPECT_EQ(claimable(), std::pair(false, false));
  // Amounts add up: 4 + 1 meets the 5 required. The second slot stays shut until the first is
  // marked as rewarded.
  UserIngredientLoader::Instance().AddUserIngredientState("ing_candy", 1);
  EXPECT_EQ(claimable(), std::pair(true, false));
  UserThemaEventLoader::Instance().GetUserThemaEventSlot("first").rewarded = true;
  EXPECT_EQ(claimable(), std::pair(false, true));
}
