#include "core/player/user_special_customer_loader.h"

#include "characters/special/special_customer_catalogue.h"
#include "characters/special/special_customer_mgr.h"
#include "core/player/user.h"
#include "engine/base/saturate.h"

namespace {

const SpecialCustomerData* RowOf(const std::string& key) {
  return SpecialCustomerLoader::Instance().GetSpecialCustomerData(key);
}

}  // namespace

UserSpecialCustomerLoader::UserSpecialCustomerLoader() { UpdateCustomerState(); }

void UserSpecialCustomerLoader::UpdateCustomerState() {
  customerChances.Clear();
  for (const UserSpecialCustomerState& state : PlayerData().userSpecialCustomerStates) {
    const SpecialCustomerData* row = RowOf(state.key);
    if (state.own && row) customerChances.Add(state.key, row->showUpChance);
  }
}

UserSpecialCustomerState* UserSpecialCustomerLoader::GetUserSpecialCustomerState(
    const std::string& key) {
  if (!RowOf(key)) return nullptr;
  return &PlayerData().userSpecialCustomerStates.FindOrAdd(
      key, [] { PlayerData().SaveSpecialCustomer(); });
}

bool UserSpecialCustomerLoader::CheckOwn(const std::string& key) {
  const UserSpecialCustomerState* state = GetUserSpecialCustomerState(key);
  return state && state->own;
}

void UserSpecialCustomerLoader::Visit(const std::string& key) {
  UserSpecialCustomerState* state = GetUserSpecialCustomerState(key);
  if (!state) return;
  state->visitCount = SaturatingAdd(state->visitCount, 1);
  PlayerData().SaveSpecialCustomer();
}

bool UserSpecialCustomerLoader::AddCustomer(const std::string& key) {
  UserSpecialCustomerState* state = GetUserSpecialCustomerState(key);
  if (!state || state->own) return false;
  addedNewSpecialKeyList.insert(key);
  state->own = true;
  PlayerData().SaveSpecialCustomer();
  UpdateCustomerState();
  if (auto* mgr = SpecialCustomerMgr::Instance()) mgr->UpdateGame();
  return true;
}

UserSpecialCustomerState* UserSpecialCustomerLoader::GetRandomSpecialCustomer() {
  if (customerChances.Total() <= 0) return nullptr;
  const auto key = customerChances.Draw();
  return key ? GetUserSpecialCustomerState(*key) : nullptr;
}

bool UserSpecialCustomerLoader::CheckAddedNewCustomer(const std::string& key) const {
  return addedNewSpecialKeyList.contains(key);
}
