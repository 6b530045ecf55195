#include "core/player/user_recipe_loader.h"

#include <algorithm>

#include "core/player/user.h"
#include "core/player/user_achievement_loader.h"
#include "core/time/time_mgr.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "services/analytics/analytics.h"

namespace {

std::vector<UserRecipeState*> OwnedRecipes() {
  return PlayerData().userRecipeStates.Where(
      [](const UserRecipeState& state) { return state.own && state.recipeData(); });
}

}  // namespace

const RecipeData* UserRecipeState::recipeData() const {
  return RecipeLoader::Instance().GetRecipeData(key);
}

bool UserRecipeState::CheckMaking(const RecipeData* row) const {
  if (!row) row = recipeData();
  return row && !UserMenuLoader::Instance().CheckOwn(row->menuKey) && !startMakingTime.empty();
}

bool UserRecipeState::CheckAbleToMake(const RecipeData* row) const {
  if (!row) row = recipeData();
  return row && startMakingTime.empty() && !UserMenuLoader::Instance().CheckOwn(row->menuKey) &&
         UserIngredientLoader::Instance().HasAll(row->unlockIngredients);
}

UserRecipeLoader::UserRecipeLoader() { UpdateRecipe(); }

void UserRecipeLoader::UpdateRecipe() {
  ownUserRecipeState = OwnedRecipes();
  UpdateOwnRecipeCount();
}

UserRecipeState* UserRecipeLoader::GetUserRecipeState(const std::string& key) {
  const RecipeData* row = RecipeLoader::Instance().GetRecipeData(key);
  if (!row) return nullptr;
  if (UserRecipeState* state = PlayerData().userRecipeStates.Find(key)) return state;
  const bool isCoffee = row->menuType == MenuType::coffee;
  UserRecipeState& state =
      PlayerData().userRecipeStates.Add({.key = key, .own = isCoffee, .isChecked = isCoffee});
  PlayerData().SaveRecipe();
  return &state;
}

bool UserRecipeLoader::CheckOwn(const std::string& key) {
  const UserRecipeState* state = GetUserRecipeState(key);
  return state && state->own;
}

bool UserRecipeLoader::AddRecipe(const std::string& key, bool isChecked) {
  UserRecipeState* state = GetUserRecipeState(key);
  return state && AddRecipe(*state, isChecked);
}

bool UserRecipeLoader::AddRecipe(const RecipeData& recipeData, bool isChecked) {
  return AddRecipe(recipeData.key, isChecked);
}

bool UserRecipeLoader::AddRecipe(UserRecipeState& state, bool isChecked) {
  if (state.own) return false;
  state.own = true;
  state.isChecked = isChecked;
  newUserRecipeStateList.push_back(&state);
  PlayerData().SaveRecipe();
  UserMainQuestLoader::Instance().AddMainQuest(QuestMissionType::complete_menu, 0);
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::own_menu_count, 0);
  UpdateRecipe();
  AnalyticsHelper::EventLog("addRecipe", {AnalyticsHelper::Retention(), {"key", state.key}});
  AnalyticsSender::CustomEvent().Send("recipe_id", {{"recipe_unlock", state.key}});
  return true;
}

bool UserRecipeLoader::CheckRecipe(UserRecipeState& state) {
  if (state.isChecked) return false;
  state.isChecked = true;
  PlayerData().SaveRecipe();
  return true;
}

bool UserRecipeLoader::CheckRecipe(const std::string& key) {
  UserRecipeState* state = GetUserRecipeState(key);
  return state && CheckRecipe(*state);
}

void UserRecipeLoader::StartMaking(UserRecipeState& state) {
  state.startMakingTime = TimeMgr::Instance().GetCurTimeToString();
  PlayerData().SaveRecipe();
}

bool UserRecipeLoader::CheckNewUserRecipeState(const UserRecipeState& state) const {
  return std::ranges::count(newUserRecipeStateList, &state) > 0;
}

void UserRecipeLoader::RemoveNewUserRecipeState(const UserRecipeState& state) {
  std::erase(newUserRecipeStateList, &state);
}

std::vector<UserRecipeState*> UserRecipeLoader::GetUserOwnRecipeList(MenuType mType) const {
  std::vector<UserRecipeState*> states = OwnedRecipes();
  std::erase_if(
      states, [&](const UserRecipeState* state) { return state->recipeData()->menuType != mType; });
  return states;
}

void UserRecipeLoader::UpdateOwnRecipeCount() {
  ownRecipeCount = static_cast<int>(OwnedRecipes().size());
}
