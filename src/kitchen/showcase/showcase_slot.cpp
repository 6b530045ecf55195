/*
 * Chooses and draws the face of a showcase slot: locked, new, seen or baking, with the base class
 * drawing the finished menu. BakeryDisplayPanel decides, and calls the face's UpdatePanel only for
 * a waiting recipe, so the faces read the slot's pointers without checking them. A tap on the new
 * face changes the saved state, and the slot then redraws itself from that.
 */
#include "kitchen/showcase/showcase_slot.h"

#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "kitchen/info_window.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_countdown.h"
#include "kitchen/recipes/recipe_making.h"

namespace {

const RecipeGradeInfo* GradeOf(const BakeryDisplayPanel& slot) {
  return RecipeLoader::Instance().GetRecipeGradeInfo(slot.recipeData->gradeType);
}

}  // namespace

void NewRecipePanel::UpdatePanel() {
  // Without grade info the picture keeps the sprite it had.
  if (const RecipeGradeInfo* grade = GradeOf(*displayPanel)) {
    thumImg->SetSprite(grade->newRecipeSprite);
  }
  newDisplayObj->SetActive(
      UserRecipeLoader::Instance().CheckNewUserRecipeState(*displayPanel->userRecipeState));
}

void NewRecipePanel::OnClickedPanel() {
  PlayClick();
  PlaySound(SoundEffectName::lv_up);
  ShowToast("message_opend_new_recipe");
  UserRecipeLoader& recipes = UserRecipeLoader::Instance();
  // Both changes to the saved state come before the redraw, so that the slot already draws from
  // the new state when the purchase window opens.
  recipes.RemoveNewUserRecipeState(*displayPanel->userRecipeState);
  recipes.CheckRecipe(*displayPanel->userRecipeState);
  displayPanel->UpdatePanel();
  RecipeInfoMgr::Instance()->OpenRecipe(*displayPanel->recipeData, RefreshSlots);
}

void CheckedRecipePanel::UpdatePanel() {
  const RecipeData& recipe = *displayPanel->recipeData;
  const UserRecipeState& state = *displayPanel->userRecipeState;
  thumImg->SetSprite(displayPanel->menuData->thum);
  menuImg->SetSprite(displayPanel->menuData->thum);
  if (const RecipeGradeInfo* grade = GradeOf(*displayPanel)) {
    thumBgImg->SetSprite(grade->checkedRecipeSprite);
  }

  // Baking swaps the card for the pulsing picture and the countdown; exactly one of the two looks
  // is active.
  const bool making = state.CheckMaking(&recipe);
  thumBgImg->SetActive(!making);
  menuImg->SetActive(making);
  ableToPurchaseRedDotObj->SetActive(state.CheckAbleToMake(&recipe));
  makingTimePanel->ActivePanel(making);
  if (making) {
    // The timer needs its recipe first, as the slot may have been dealt another one since the last
    // redraw.
    makingTimePanel->SetRecipeData(recipe);
    makingTimePanel->StartTimer();
  }
}

void BakeryDisplayPanel::UpdatePanel() {
  RecipeDisplayPanel::UpdatePanel();
  const bool locked = recipeData && !userRecipeState->own;
  lockedImg->SetActive(locked);
  if (locked) lockedImg->SetSprite(menuData->thum);

  // Locked, made and waiting exclude one another, and an empty slot is none of them, so all its
  // faces are switched off.
  const bool waiting = recipeData && userRecipeState->own && !userMenuState->own;
  // A guide can lead the player to buy a recipe whose scroll was never opened.
  const bool seen =
      waiting && (userRecipeState->isChecked || userRecipeState->CheckMaking(recipeData));
  // Both faces are set on every update, since the slot may have shown the other one for its
  // previous recipe.
  checkedPanel->SetActive(seen);
  newRecipePanel->SetActive(waiting && !seen);
  if (seen) {
    checkedPanel->UpdatePanel();
  } else if (waiting) {
    newRecipePanel->UpdatePanel();
  }
}
