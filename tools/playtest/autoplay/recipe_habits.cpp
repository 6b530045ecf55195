/*
 * Makes new recipes and levels up menus at their slots in the showcase or the garden. Both errands
 * run the same way: FirstMenu picks a menu through CanMake or CanLevel, then TapInWindowOf travels
 * to its slot and taps the button in the window that opens. The idle habit walks back to the
 * bakery, and its low priority lets the errands be asked first.
 */
#include "core/player/user_facility_loader.h"
#include "core/player/user_menu_loader.h"
#include "engine/scene/node.h"
#include "kitchen/garden_menu/garden_menu.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/showcase/showcase_mgr.h"
#include "kitchen/showcase/showcase_shelves.h"
#include "kitchen/showcase/showcase_slot.h"
#include "playtest/autoplay/player.h"
#include "playtest/autoplay/purse.h"

namespace playtest {
namespace {

constexpr double kLookEverySec = 10;
constexpr double kSettleSec = 0.4;
constexpr double kIngredientsFlySec = 1.5;

bool IsSold(const MenuData& menu) {
  return UserFacilityLoader::Instance().CheckActiveFacility(menu.facilityType);
}

bool CanMake(const MenuData& menu) {
  const RecipeData* recipe = RecipeLoader::Instance().GetRecipeDataWithMenu(menu.key);
  return recipe && IsStillToMake(*recipe) && CanSpareIngredients(*recipe);
}

bool CanLevel(const MenuData& menu) {
  const UserMenuState* state = UserMenuLoader::Instance().GetUserMenuState(menu.key);
  return state && state->own && state->CheckAbleToLvUp() &&
         CanSpareGold(menu.GetUpgradePrice(state->lv));
}

// Takes the first match in the order of the list, not the cheapest. A menu whose facility is not
// active is passed over before it is tested any further.
const MenuData* FirstMenu(bool (*suits)(const MenuData&)) {
  for (const MenuData* menu : MenuLoader::Instance().GetMenuDatas()) {
    if (IsSold(*menu) && suits(*menu)) return menu;
  }
  return nullptr;
}

const RecipeDisplayPanel* ReachShowcaseSlot(Player& player, const MenuData& menu) {
  if (!player.GoTo(AreaType::bakery_showcase, "ShowcaseBtn")) return nullptr;
  return BakeryShowcaseMgr::Instance()->showcaseWorldCanvas->showcaseMainPanel->GetDisplayPanel(
      menu.key);
}

const RecipeDisplayPanel* ReachGardenSlot(Player& player, const MenuData& menu) {
  if (!player.GoTo(AreaType::garden, "GardenBtn") || !player.TapSoon("GardenMenuBtn")) {
    return nullptr;
  }
  // A slot belongs to the menu when it points at the very same catalogue row.
  for (const RecipeDisplayPanel* slot : GardenMenuMgr::Instance()->menuCanvas->recipePanels.All()) {
    if (slot->menuData == &menu) return slot;
  }
  return nullptr;
}

/// Goes to the menu's slot, opens its window and taps a button there.
bool TapInWindowOf(Player& player, const MenuData& menu, std::string_view button) {
  // Every type other than bread is looked for in the garden. Null means that the trip failed or
  // that no slot was found, and ends the errand.
  const RecipeDisplayPanel* slot = menu.menuType == MenuType::bread
                                       ? ReachShowcaseSlot(player, menu)
                                       : ReachGardenSlot(player, menu);
  if (!slot) return false;
  player.Wait(kSettleSec);
  player.ScrollTo(slot->GetNode());
  return player.Tap(slot->GetNode()) && player.TapSoon(button);
}

const Habit kMakeRecipes("make recipes", Priority::errand, [](Player& player) {
  // The errand name differs from the one for levelling, so the two do not use up each other's ten
  // seconds. A look that finds nothing to make uses them up too.
  if (!player.Every(kLookEverySec, "recipes")) return false;
  const MenuData* menu = FirstMenu(CanMake);
  if (!menu || !TapInWindowOf(player, *menu, "Body/MakeBtn")) return false;
  player.Wait(kIngredientsFlySec);
  return true;
});

const Habit kLevelMenus("level menus", Priority::errand, [](Player& player) {
  if (!player.Every(kLookEverySec, "menus")) return false;
  const MenuData* menu = FirstMenu(CanLevel);
  return menu && TapInWindowOf(player, *menu, "MenuInfoCanvas/Window/Body/LvUpBtn");
});

const Habit kLeaveShowcase("leave the showcase", Priority::idle, [](Player& player) {
  return player.IsIn(AreaType::bakery_showcase) && player.GoTo(AreaType::bakery, "BakeryBtn");
});

}  // namespace
}  // namespace playtest
