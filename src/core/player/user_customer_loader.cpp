/*
 * Works on customer records that live in the player's saved record, and keeps two things of its
 * own: the draw table and the set of newly added kinds. AddCustomer marks a kind as owned, saves
 * and rebuilds the table, from which GetRandomCustomer draws. Fondness grows through FavoriteUp
 * until RegisterRegular can turn the kind into a regular.
 */
#include "core/player/user_customer_loader.h"

#include "characters/book/book_mgr.h"
#include "characters/customers/customer_catalogue.h"
#include "core/events/red_dot_mgr.h"
#include "core/player/user.h"
#include "core/player/user_achievement_loader.h"
#include "core/settings/game_setting.h"
#include "engine/base/saturate.h"
#include "world/invites/invite_mgr.h"

// False for someone who is already a regular, so the red dot is not lit for them again.
bool UserCustomerState::CheckAbleToRegular() const {
  return !regular && static_cast<float>(favorite) >= GameSetting::standard_regular_favorite;
}

// Reads the player's record, which must therefore be loaded before the first use of this loader.
UserCustomerLoader::UserCustomerLoader() { UpdateCustomerState(); }

// Starts from an empty table, or kinds already in it would be entered twice. Owned kinds that the
// catalogue no longer lists are left out.
void UserCustomerLoader::UpdateCustomerState() {
  customerChances.Clear();
  for (const UserCustomerState& state : PlayerData().userCustomerStates) {
    const CustomerData* row = CustomerLoader::Instance().GetCustomerData(state.key);
    if (state.own && row) customerChances.Add(state.key, row->showUpChance);
  }
}

UserCustomerState* UserCustomerLoader::GetUserCustomerState(const std::string& key) {
  if (!CustomerLoader::Instance().GetCustomerData(key)) return nullptr;
  // The callback lets a newly added record be saved.
  return &PlayerData().userCustomerStates.FindOrAdd(key, [] { PlayerData().SaveCustomer(); });
}

bool UserCustomerLoader::CheckOwn(const std::string& key) {
  const UserCustomerState* state = GetUserCustomerState(key);
  return state && state->own;
}

bool UserCustomerLoader::CheckRegular(const std::string& key) {
  const UserCustomerState* state = GetUserCustomerState(key);
  return state && state->regular;
}

// A second call for the same key returns false before any dot, invitation or save.
bool UserCustomerLoader::AddCustomer(const std::string& key, bool checkRedDot, bool invite) {
  UserCustomerState* state = GetUserCustomerState(key);
  if (!state || state->own) return false;
  addedNewCustomKeyList.insert(key);
  if (checkRedDot) SetRedDot(RedDotCategory::book, true);
  if (invite) {
    // Without an InviteMgr the invitation is skipped, but the customer is still added.
    if (auto* invites = InviteMgr::Instance()) invites->Invite(FacilityType::bakery, key);
  }
  state->own = true;
  PlayerData().SaveCustomer();
  // Must follow the change to `own`, because the table takes in owned kinds only.
  UpdateCustomerState();
  return true;
}

void UserCustomerLoader::FavoriteUp(const std::string& key, int value) {
  if (UserCustomerState* state = GetUserCustomerState(key)) FavoriteUp(*state, value);
}

void UserCustomerLoader::FavoriteUp(UserCustomerState& state, int value) {
  state.favorite = SaturatingAdd(state.favorite, value);
  // Lit on each gain past the threshold until the customer is registered as a regular.
  if (state.CheckAbleToRegular()) SetRedDot(RedDotCategory::book, true);
  if (auto* book = BookMgr::Instance()) book->UpdateGame();
  PlayerData().SaveCustomer();
}

// Does not check the fondness itself, so ask CheckAbleToRegular first. Each call for a known key
// also counts towards the achievement.
void UserCustomerLoader::RegisterRegular(const std::string& key) {
  UserCustomerState* state = GetUserCustomerState(key);
  if (!state) return;
  state->regular = true;
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::accum_upgrade_customer, 1);
  PlayerData().SaveCustomer();
}

void UserCustomerLoader::LvUp(const std::string& key) {
  UserCustomerState* state = GetUserCustomerState(key);
  if (!state) return;
  state->lv = SaturatingAdd(state->lv, 1);
  PlayerData().SaveCustomer();
}

UserCustomerState* UserCustomerLoader::GetRandomCustomer() {
  const auto key = customerChances.Draw();
  // With an empty table the draw yields no key.
  return key ? GetUserCustomerState(*key) : nullptr;
}

// The set is held in memory only, so it covers kinds added in this run since it was last emptied.
bool UserCustomerLoader::CheckAddedNewCustomer(const std::string& key) const {
  return addedNewCustomKeyList.contains(key);
}
