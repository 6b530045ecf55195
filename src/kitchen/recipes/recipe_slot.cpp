/*
 * Ties a slot to a recipe, its menu and the player's saved states of both, then draws the slot and
 * answers taps from them. SetRecipeData has to come first; UpdatePanel and OnClicked read what it
 * stored, and both cope with an empty slot.
 */
#include "kitchen/recipes/recipe_slot.h"

#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/menus/menu_windows.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_making.h"

void RecipeDisplayPanel::SetRecipeData(const RecipeData* recipe) {
  // The menu is looked up before anything else is stored, because a recipe without one must leave
  // all four pointers null together.
  menuData = recipe ? MenuLoader::Instance().GetMenuData(recipe->menuKey) : nullptr;
  if (!menuData) {
    recipeData = nullptr;
    userMenuState = nullptr;
    userRecipeState = nullptr;
    return;
  }
  recipeData = recipe;
  userMenuState = UserMenuLoader::Instance().GetUserMenuState(menuData->key);
  userRecipeState = UserRecipeLoader::Instance().GetUserRecipeState(recipe->key);
  menuPanel->SetMenuData(*menuData, *userMenuState);
}

void RecipeDisplayPanel::UpdatePanel() {
  // recipeData is tested first: on an empty slot both states are null and must not be read.
  const bool made = recipeData && userRecipeState->own && userMenuState->own;
  menuPanel->ActivePanel(made);
  if (made) menuPanel->UpdatePanel();
}

void RecipeDisplayPanel::OnClicked() {
  if (!recipeData) return;
  PlayClick();
  // The order matters: once the menu is owned its own window opens, even if CheckMaking would
  // still hold.
  if (!userRecipeState->own) {
    ShowToast("message_dont_have_recipe");
  } else if (userMenuState->own) {
    MenuInfoMgr::Instance()->OpenMenu(*menuData, RefreshSlots);
  } else if (userRecipeState->CheckMaking(recipeData)) {
    RecipeInfoMgr::Instance()->OpenRecipeMakingTime(*recipeData, RefreshSlots);
  } else {
    UserRecipeLoader::Instance().RemoveNewUserRecipeState(*userRecipeState);
    RecipeInfoMgr::Instance()->OpenRecipe(*recipeData, RefreshSlots);
  }
}
