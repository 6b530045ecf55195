#include "core/player/user_menu_loader.h"

#include <algorithm>

#include "core/player/reward_grants.h"
#include "core/player/user.h"
#include "core/player/user_achievement_loader.h"
#include "core/settings/game_setting.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "kitchen/menus/menu_catalogue.h"
#include "services/analytics/analytics.h"

namespace {

const MenuData* RowOf(const std::string& key) { return MenuLoader::Instance().GetMenuData(key); }

/// A record whose menu has left the catalogue stays in the save and counts for nothing.
std::vector<UserMenuState*> OwnedMenus() {
  return PlayerData().userMenuStates.Where(
      [](const UserMenuState& state) { return state.own && RowOf(state.key); });
}

}  // namespace

bool UserMenuState::CheckAbleToLvUp() const {
  if (lv >= GameSetting::menu_max_lv) return false;
  const MenuLvUpInfo* next = MenuLoader::Instance().GetMenuLvUpInfo(lv + 1);
  return next && point >= next->point;
}

UserMenuLoader::UserMenuLoader() { UpdateFollow(); }

void UserMenuLoader::StartGame() {
  for (const UserMenuState* state : OwnedMenus()) {
    const auto lasting =
        RewardsOfKinds(RowOf(state->key)->rewardDatas, {RewardType::recipe, RewardType::customer});
    GrantRewards(MissingRewards(lasting), "reward", "menu_open", false);
  }
  UpdateMenu();
}

void UserMenuLoader::UpdateMenu() {
  userOwnMenuList.clear();
  FillChances(FacilityType::bakery, bakeryMenuChances);
  FillChances(FacilityType::garden, terraceMenuChances);
  UpdateFollow();
  UpdateOwnMenuCount();
  UpdateMaxPrice();
}

void UserMenuLoader::FillChances(FacilityType fType, WeightedDraw<std::string>& chances) {
  chances.Clear();
  for (UserMenuState* state : OwnedMenus()) {
    const MenuData& row = *RowOf(state->key);
    if (row.facilityType != fType) continue;
    chances.Add(state->key, row.orderChance);
    userOwnMenuList.push_back(state);
  }
}

UserMenuState* UserMenuLoader::GetUserMenuState(const std::string& key) {
  if (!RowOf(key)) return nullptr;
  return &PlayerData().userMenuStates.FindOrAdd(key, [] { PlayerData().SaveMenu(); });
}

bool UserMenuLoader::CheckOwn(const std::string& key) {
  const UserMenuState* state = GetUserMenuState(key);
  if (!state) Log::Info("_key  == null : {}", key);
  return state && state->own;
}

bool UserMenuLoader::AddMenu(const std::string& key) {
  UserMenuState* state = GetUserMenuState(key);
  return state && AddMenu(*state);
}

bool UserMenuLoader::AddMenu(UserMenuState& state) {
  const MenuData* row = RowOf(state.key);
  if (state.own || !row) return false;
  state.own = true;
  UserRecipeLoader& recipes = UserRecipeLoader::Instance();
  if (recipes.AddRecipe(row->recipeKey, false)) recipes.CheckRecipe(row->recipeKey);
  PlayerData().SaveMenu();
  UpdateMenu();
  AnalyticsHelper::EventLog("addMenu", {AnalyticsHelper::Retention(), {"key", state.key}});
  return true;
}

void UserMenuLoader::OrderedMenu(const std::string& key, int count, const Action& endCallback) {
  UserMenuState* state = GetUserMenuState(key);
  if (!state) return;
  state->point = SaturatingAdd(state->point, count);
  PlayerData().SaveMenu();
  endCallback();
}

void UserMenuLoader::LvUpMenu(UserMenuState& state, const Action& endCallback) {
  state.lv = SaturatingAdd(state.lv, 1);
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::accum_menu_upgrade, 1);
  PlayerData().SaveMenu();
  endCallback();
  UpdateMenu();
}

UserMenuState* UserMenuLoader::GetRandomUserMenu(FacilityType fType) {
  std::optional<std::string> key;
  if (fType == FacilityType::bakery) key = bakeryMenuChances.Draw();
  if (fType == FacilityType::garden) key = terraceMenuChances.Draw();
  return key ? GetUserMenuState(*key) : nullptr;
}

std::vector<UserMenuState*> UserMenuLoader::GetOwnUserMenuStates(MenuType mType) const {
  std::vector<UserMenuState*> states = OwnedMenus();
  std::erase_if(states,
                [&](const UserMenuState* state) { return RowOf(state->key)->menuType != mType; });
  return states;
}

void UserMenuLoader::UpdateMaxPrice() {
  maxPrice = 0;
  for (const UserMenuState* state : OwnedMenus()) {
    maxPrice = std::max(maxPrice, RowOf(state->key)->GetValue(state->lv));
  }
}

void UserMenuLoader::UpdateFollow() {
  follow = 0;
  for (const UserMenuState* state : OwnedMenus()) {
    follow = SaturatingAdd(follow, RowOf(state->key)->follow);
  }
}

void UserMenuLoader::UpdateOwnMenuCount() { ownMenuCount = static_cast<int>(OwnedMenus().size()); }
