/*
 * Buys recipes, times the ones being made and hands over the finished menu. `BuyRecipe` starts a
 * new making, while `CheckMakingRecipe` picks up one already saved; both go through `AddMaking`
 * and end in `AddMenuCallback`. `recipeMakingStates` lists what is in progress, pointing at
 * catalogue rows. The saved start time is what counts: `remainSec` is only a reading of it,
 * renewed by `GetRemainSec`.
 */
#include "kitchen/recipes/recipe_making.h"

#include <algorithm>

#include "core/hud/currency_bar.h"
#include "core/player/reward_grants.h"
#include "core/player/user_ingredient_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/player/user_recipe_loader.h"
#include "core/save/save_loader.h"
#include "core/time/saved_time.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "kitchen/menus/menu_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_windows.h"
#include "progression/quests/quest_mgr.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "progression/unlocks/unlock_mgr.h"
#include "services/analytics/analytics.h"
#include "world/areas/area_mgr.h"
#include "world/facilities/facility_mgr.h"
#include "world/wealth/wealth_mgr.h"

namespace {

UserRecipeState* StateOf(const RecipeData& recipe) {
  return UserRecipeLoader::Instance().GetUserRecipeState(recipe.key);
}

// Gives 0, meaning nothing to wait for, when the player has no state for the recipe or it is not
// bread.
int SecondsLeftByClock(const RecipeData& recipe) {
  UserRecipeState* state = StateOf(recipe);
  if (!state || recipe.menuType != MenuType::bread) return 0;
  const std::optional<DateTime> start =
      ReadSavedTime(Format("{0}/{1}.startMakingTime", SaveReference::USER_RECIPE_STATE, recipe.key),
                    state->startMakingTime);
  if (!start) {
    // A start that does not read begins the making again from now, and is saved so: counted from
    // "now" at every launch, a long recipe would never be done.
    if (!state->startMakingTime.empty()) UserRecipeLoader::Instance().StartMaking(*state);
    return recipe.makingSec;
  }
  // Negative once the start has passed. For a recipe of 600 seconds, a start 200 seconds ago gives
  // -200 and leaves 400; one 700 seconds ago gives -100, which is raised to 0.
  const int untilStart = TimeMgr::Instance().GetTotalSecBetweenCurTime(*start);
  return std::max(0, SaturatingAdd(recipe.makingSec, untilStart));
}

void Celebrate(const RecipeData& recipe, const MenuData& menu) {
  FlyFollowFromCenter(menu.follow);
  AnnounceUnlock(&menu);
  GrantRewards(menu.rewardDatas, "reward", "menu_open", true);
  AnalyticsSender::StageEvent().CompleteStage("recipe", recipe.sortingOrder, menu.key, 0, 0);
}

void RefreshScreens() {
  RefreshArea();
  FacilityMgr::Instance()->UpdateGame();
  // Inside the puzzle only its own manager is refreshed; the state manager and the quests are
  // skipped.
  if (AreaMgr::Instance()->curAreaType == AreaType::match_game) {
    MatchGameMgr::Instance()->UpdateMgr();
    return;
  }
  StateMgr::Instance()->UpdateGame();
  RefreshQuests();
}

}  // namespace

void RecipeInfoMgr::Awake() {
  recipeIngredientInfoCanvas->InitCanvas();
  recipeMakingInfoCanvas->InitCanvas();
}

// Without a state for the recipe nothing opens, and `onClosed` is not called.
void RecipeInfoMgr::OpenRecipe(const RecipeData& rData, Action onClosed) {
  if (UserRecipeState* state = StateOf(rData)) {
    recipeIngredientInfoCanvas->OpenRecipeIngredientInfo(rData, *state, std::move(onClosed));
  }
}

void RecipeInfoMgr::OpenRecipeMakingTime(const RecipeData& rData, Action onClosed) {
  recipeMakingInfoCanvas->OpenRecipe(rData, std::move(onClosed));
}

void RecipeInfoMgr::UpdateGame() { recipeIngredientInfoCanvas->UpdatePanel(); }

bool RecipeInfoMgr::BuyRecipe(const RecipeData& rData) {
  UserRecipeState* state = StateOf(rData);
  // Checked before anything is spent, so a refusal leaves the ingredients as they were.
  if (!state || !state->CheckAbleToMake(&rData)) return false;
  UserIngredientLoader::Instance().SpendAll(rData.unlockIngredients);
  UserRecipeLoader::Instance().StartMaking(*state);
  // The making has only just begun, so the full `makingSec` applies and the clock need not be
  // read. Coffee takes the same path with a wait of 0.
  AddMaking(rData, false);
  return true;
}

void RecipeInfoMgr::CheckMakingRecipe() {
  // A copy: a completed menu may reward a recipe, which rebuilds the list.
  const std::vector<UserRecipeState*> owned = UserRecipeLoader::Instance().GetUserOwnRecipeList();
  for (const UserRecipeState* state : owned) {
    if (const RecipeData* recipe = state->recipeData()) CheckMakingRecipe(*recipe);
  }
}

void RecipeInfoMgr::CheckMakingRecipe(const RecipeData& rData) {
  const UserRecipeState* state = StateOf(rData);
  if (state && state->CheckMaking(&rData)) AddMaking(rData, true);
}

void RecipeInfoMgr::AddMaking(const RecipeData& rData, bool checkStartMakingTime) {
  RecipeMakingState making{&rData, rData.makingSec};
  if (checkStartMakingTime) {
    making.remainSec = SecondsLeftByClock(rData);
    // Already done, for example because the time ran out while the game was closed. The menu is
    // given at once, without a list entry and without the tutorial wait in `CompleteLater`.
    if (making.remainSec == 0) return AddMenuCallback(rData);
  }
  recipeMakingStates.push_back(making);
  // The routine has its own copy, so changes to the list, or to `remainSec` in it, neither disturb
  // nor shorten its wait.
  StartRoutine(CompleteLater(making));
}

Routine RecipeInfoMgr::CompleteLater(RecipeMakingState making) {
  co_await Seconds(static_cast<float>(making.remainSec));
  // A menu that finishes during a tutorial is held back until the tutorial ends.
  co_await Until([] { return !IsTutorialing(); });
  AddMenuCallback(*making.recipeData);
}

void RecipeInfoMgr::AddMenuCallback(const RecipeData& rData) {
  // Matches by catalogue row and removes each entry for this recipe, even before the menu is
  // looked up, so it no longer counts as being made whatever follows.
  std::erase_if(recipeMakingStates,
                [&](const RecipeMakingState& making) { return making.recipeData == &rData; });
  // The window is closed only if it is showing this very recipe.
  if (recipeMakingInfoCanvas->recipeData == &rData) recipeMakingInfoCanvas->ActiveCanvas(false);

  const MenuData* menu = MenuLoader::Instance().GetMenuData(rData.menuKey);
  // Both the manager's timer and the countdown panel can lead here for one recipe. The rewards
  // depend on `AddMenu` returning true, so this check has to stay ahead of `Celebrate`.
  if (!menu || !UserMenuLoader::Instance().AddMenu(menu->key)) return;
  Celebrate(rData, *menu);
  RefreshScreens();
}

// The pointer leads into the vector, so it must not be kept past the next making that is added or
// removed.
RecipeMakingState* RecipeInfoMgr::GetRecipeMakingState(const std::string& key) {
  for (RecipeMakingState& making : recipeMakingStates) {
    if (making.recipeData->key == key) return &making;
  }
  return nullptr;
}

// Gives 0 both for a recipe not in the list and for one whose time is up. Otherwise it works from
// the clock: 250 seconds into a 600-second recipe it stores and returns 350.
int RecipeInfoMgr::GetRemainSec(const RecipeData& rData) {
  RecipeMakingState* making = GetRecipeMakingState(rData.key);
  if (!making) return 0;
  making->remainSec = SecondsLeftByClock(rData);
  return making->remainSec;
}
