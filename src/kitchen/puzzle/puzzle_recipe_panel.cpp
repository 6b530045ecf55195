/*
 * Shows the recipes that the running puzzle's ingredients serve, one at a time, and lets the
 * player unwrap or make the one shown. `StartMatchGame` picks a recipe and paging moves to its
 * neighbours; both go through `SetReicpeData`, which only selects, and `UpdatePanel` then draws
 * the state that the recipe is in. The two buttons act through a pointer back to the panel, so
 * `InitPanel` must run before they can be tapped.
 */
#include "kitchen/puzzle/puzzle_recipe_panel.h"

#include <algorithm>

#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "core/popups/popup_mgr.h"
#include "core/sound/sound_mgr.h"
#include "core/text/text_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/info_window.h"
#include "kitchen/ingredients/ingredient_cost.h"
#include "kitchen/ingredients/pending_icons.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_countdown.h"
#include "kitchen/recipes/recipe_making.h"

namespace {

void ShowCost(IngredientMainPanel& rows, const RecipeData& recipe) {
  rows.ActivePanel(true);
  rows.SetUnlockIngredientData(recipe.unlockIngredients);
  rows.UpdatePanel();
}

// True for a recipe that has a record, whose menu is not owned and which is not being made now.
// One that is still wrapped counts too, as `isChecked` is not asked.
bool IsStillToMake(const RecipeData* recipe) {
  const UserRecipeState* state = UserRecipeLoader::Instance().GetUserRecipeState(recipe->key);
  return state && !UserMenuLoader::Instance().CheckOwn(recipe->menuKey) && !state->CheckMaking();
}

}  // namespace

void MatchGameMakeRecipeBtn::OnClickedBtn() {
  PlayClick();
  PlaySound(SoundEffectName::get_wealth);
  // It hides before the purchase, so a second tap finds no button; `UpdatePanel` brings it back
  // where the recipe can be made.
  ActiveBtn(false);
  recipePanel->MakeMenu();
}

void MatchGameOpenRecipeBtn::OnClickedBtn() {
  Log::Info("MatchGameOpenRecipeBtn OnClickedBtn");
  PlayClick();
  PlaySound(SoundEffectName::lv_up);
  ShowToast("message_opend_new_recipe");
  UserRecipeLoader::Instance().CheckRecipe(*recipePanel->userRecipeState);
  UserRecipeLoader::Instance().RemoveNewUserRecipeState(*recipePanel->userRecipeState);
  // Drawn last, because `ShowWayToMenu` chooses by the record's `isChecked`.
  recipePanel->UpdatePanel();
}

void MatchGameRecipePanel::InitPanel() {
  makeRecipeBtn->recipePanel = this;
  openRecipeBtn->recipePanel = this;
  TextLoader::Instance().AddLanguageChange(*this, [this] { WriteName(); });
}

bool MatchGameRecipePanel::ListsRecipes() const {
  return matchGameData && matchGameData->displayMenu;
}

void MatchGameRecipePanel::StartMatchGame(const MatchGameData& puzzle) {
  matchGameData = &puzzle;
  recipeData = nullptr;
  menuData = nullptr;
  userRecipeState = nullptr;
  ActivePanel(false);
  if (!ListsRecipes()) return;

  SetList();
  if (displayRecipeDataList.empty()) return;
  const auto next = std::ranges::find_if(displayRecipeDataList, IsStillToMake);
  // With nothing left to make, the last recipe in sorting order is shown. With three listed and
  // only the first one made, the second is chosen.
  SetReicpeData(next != displayRecipeDataList.end() ? **next : *displayRecipeDataList.back());
}

void MatchGameRecipePanel::SetList() {
  UserRecipeLoader& recipes = UserRecipeLoader::Instance();
  displayRecipeDataList.clear();
  for (const RecipeData& recipe :
       RecipeLoader::Instance().GetRecipeDatas(matchGameData->menuType)) {
    // Coffee recipes are listed whether owned or not, the other kinds only once owned.
    if (recipe.menuType == MenuType::coffee || recipes.CheckOwn(recipe.key)) {
      displayRecipeDataList.push_back(&recipe);
    }
  }
  std::ranges::stable_sort(displayRecipeDataList, {}, &RecipeData::sortingOrder);

  // The list is rebuilt at each selection, so the page number is looked up again from the recipe
  // shown. Without a match, `idx` keeps its old value.
  const auto shown = std::ranges::find(displayRecipeDataList, recipeData);
  if (shown != displayRecipeDataList.end()) {
    idx = static_cast<int>(shown - displayRecipeDataList.begin());
  }
}

void MatchGameRecipePanel::SetReicpeData(const RecipeData& recipe) {
  if (!ListsRecipes() || recipe.menuType != matchGameData->menuType) return;
  UserRecipeState* state = UserRecipeLoader::Instance().GetUserRecipeState(recipe.key);
  const MenuData* menu = MenuLoader::Instance().GetMenuData(recipe.menuKey);
  // All checks come before the first assignment, so a refused recipe leaves the three pointers and
  // the card as they were.
  if (!state || !menu) return;

  recipeData = &recipe;
  menuData = menu;
  userRecipeState = state;
  SetList();
  makingTimePanel->SetRecipeData(recipe);
  WriteName();
  ActivePanel(true);
}

void MatchGameRecipePanel::WriteName() {
  if (recipeData) nameText->SetText(DisplayName(recipeData->menuKey));
}

void MatchGameRecipePanel::Page(int step) {
  PlayClick();
  const int page = idx + step;
  if (page < 0 || page >= std::ssize(displayRecipeDataList)) return;
  // The reference is to the recipe itself and not to the list's slot, so it stays valid while
  // `SetReicpeData` rebuilds the list.
  SetReicpeData(*displayRecipeDataList[page]);
  UpdatePanel();
}

void MatchGameRecipePanel::UpdatePanel() {
  if (!recipeData) return;
  preBtnObj->SetActive(idx > 0);
  nextBtnObj->SetActive(idx + 1 < std::ssize(displayRecipeDataList));

  // Everything is hidden first, so that a redraw leaves nothing of the previous recipe's state on
  // the card.
  requestIngPanels->ActivePanel(false);
  makeRecipeBtn->ActiveBtn(false);
  openRecipeBtn->ActiveBtn(false);
  makingTimePanel->ActivePanel(false);
  lockFollowText->SetText("");
  recipeImg->SetSprite(menuData->thum);

  const bool owned = UserMenuLoader::Instance().CheckOwn(menuData->key);
  completeIconObj->SetActive(owned);
  if (!owned) ShowWayToMenu();
}

void MatchGameRecipePanel::ShowWayToMenu() {
  if (!userRecipeState->isChecked) {
    const auto* grade = RecipeLoader::Instance().GetRecipeGradeInfo(recipeData->gradeType);
    if (grade) recipeImg->SetSprite(grade->newRecipeSprite);
    openRecipeBtn->ActiveBtn(true);
  } else if (userRecipeState->CheckMaking()) {
    // Coffee is ready next frame.
    if (recipeData->menuType == MenuType::bread) makingTimePanel->StartTimer();
  } else {
    // Where the menu comes from does not matter once its recipe is held, as on the showcase.
    makeRecipeBtn->ActiveBtn(userRecipeState->CheckAbleToMake());
    ShowCost(*requestIngPanels, *recipeData);
  }
}

void MatchGameRecipePanel::MakeMenu() {
  if (recipeData && RecipeInfoMgr::Instance()->BuyRecipe(*recipeData)) {
    StartRoutine(ProcessMakeEffect());
  }
}

Routine MatchGameRecipePanel::ProcessMakeEffect() {
  // It lives in the routine's frame, so it lasts through the wait below; the manager is refreshed
  // only when that wait is over.
  PendingIcons pending;
  requestIngPanels->ShowSpending(recipeData->unlockIngredients, recipeImg->GetNode(), pending);
  co_await pending;
  MatchGameMgr::Instance()->UpdateMgr();
}

void MatchGameTargetRecipePanel::SetRecipeData(const RecipeData& recipe) {
  recipeImg->SetSprite(recipe.thum);
  ShowCost(*unlockPanels, recipe);
}

void MatchGameTargetRecipePanel::UpdatePanel() { unlockPanels->UpdatePanel(); }
