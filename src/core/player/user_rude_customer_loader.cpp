#include "core/player/user_rude_customer_loader.h"

#include "characters/rude/rude_customer_catalogue.h"
#include "core/events/red_dot_mgr.h"
#include "core/player/user.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"

namespace {

bool HasRow(const std::string& key) {
  return RudeCustomerLoader::Instance().GetRudeCustomerData(key) != nullptr;
}

}  // namespace

UserRudeCustomerLoader::UserRudeCustomerLoader() { UpdateCustomerState(); }

void UserRudeCustomerLoader::UpdateCustomerState() {
  ownRudeKeyList.clear();
  for (const UserRudeCustomerState& state : PlayerData().userRudeCustomerStates) {
    if (state.own && HasRow(state.key)) ownRudeKeyList.push_back(state.key);
  }
}

UserRudeCustomerState* UserRudeCustomerLoader::GetUserRudeCustomerState(const std::string& key) {
  if (!HasRow(key)) return nullptr;
  return &PlayerData().userRudeCustomerStates.FindOrAdd(key,
                                                        [] { PlayerData().SaveRudeCustomer(); });
}

bool UserRudeCustomerLoader::CheckOwn(const std::string& key) {
  const UserRudeCustomerState* state = GetUserRudeCustomerState(key);
  return state && state->own;
}

void UserRudeCustomerLoader::Visit(const std::string& key) {
  UserRudeCustomerState* state = GetUserRudeCustomerState(key);
  if (!state) return;
  state->visitCount = SaturatingAdd(state->visitCount, 1);
  PlayerData().SaveRudeCustomer();
}

bool UserRudeCustomerLoader::AddCustomer(const std::string& key) {
  UserRudeCustomerState* state = GetUserRudeCustomerState(key);
  if (!state || state->own) return false;
  state->own = true;
  addedNewRudeKeyList.insert(key);
  SetRedDot(RedDotCategory::book, true);
  SetRedDot(RedDotCategory::book_rude, true);
  PlayerData().SaveRudeCustomer();
  UpdateCustomerState();
  return true;
}

UserRudeCustomerState* UserRudeCustomerLoader::GetRandomRudeCustomer() {
  const std::string* key = Random::Pick(ownRudeKeyList);
  return key ? GetUserRudeCustomerState(*key) : nullptr;
}

bool UserRudeCustomerLoader::CheckAddedNewCustomer(const std::string& key) const {
  return addedNewRudeKeyList.contains(key);
}
