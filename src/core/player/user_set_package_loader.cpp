#include "core/player/user_set_package_loader.h"

#include <algorithm>

#include "core/player/reward_grants.h"
#include "core/player/user_interior_loader.h"
#include "core/tables/packed_value.h"
#include "engine/base/log.h"
#include "progression/unlocks/unlock_mgr.h"
#include "shop/interiors/interior_catalogue.h"
#include "shop/set_packages/set_package_catalogue.h"
#include "world/areas/area_mgr.h"
#include "world/benefits/benefit_mgr.h"
#include "world/facilities/facility_mgr.h"

namespace {

/// Only furniture can be collected: an element of any other category is never owned.
std::optional<InteriorOfType> FurnitureOf(const SetElementData& element) {
  if (element.category != SetElementCategory::interior) return std::nullopt;
  return InteriorOfType::Parse(element.info);
}

}  // namespace

void UserSetPackageLoader::OnCreated() {
  UpdateUserSetPackageState();
  for (const SetPackageData& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    if (!CheckOwnAllElement(set.key)) continue;
    // This runs at every start, so it must not pay again or move the player's furniture.
    GrantRewards(MissingRewards(set.rewardDatas), "reward", "set_package_" + NameOf(set.key),
                 false);
  }
}

void UserSetPackageLoader::UpdateUserSetPackageState() {
  for (const SetPackageData& set : SetPackageLoader::Instance().GetSetPackageDatas()) {
    const auto owned = std::ranges::count_if(
        set.setElementDatas, [this](const SetElementData& element) { return CheckOwn(element); });
    UserSetPackageState& state = GetUserSetPackageState(set.key);
    state.ownCount = static_cast<int>(owned);
    state.ownAllElement = owned == std::ssize(set.setElementDatas);
  }
}

UserSetPackageState& UserSetPackageLoader::GetUserSetPackageState(SetPackageKey key) {
  return userSetPackageStates.Add({key});
}

bool UserSetPackageLoader::CheckOwnAllElement(SetPackageKey key) {
  return GetUserSetPackageState(key).ownAllElement;
}

int UserSetPackageLoader::GetOwnElementCount(SetPackageKey key) {
  return GetUserSetPackageState(key).ownCount;
}

bool UserSetPackageLoader::CheckOwn(const SetElementData& element) {
  const auto piece = FurnitureOf(element);
  if (!piece) return false;
  const auto places = InteriorLoader::ParseToInteriorPlaceType(piece->interiorType);
  return !places.empty() && UserInteriorLoader::Instance().CheckOwnInterior(
                                piece->facilityType, places.front(), piece->key);
}

void UserSetPackageLoader::PurchaseElement(const SetElementData& element, bool update,
                                           const Action& eCallback) {
  if (const auto piece = FurnitureOf(element)) {
    UserInteriorLoader::Instance().AddAtEveryPlace(piece->facilityType, piece->interiorType,
                                                   piece->key);
  }
  if (update) {
    UpdateUserSetPackageState();
    if (auto* areas = AreaMgr::Instance()) areas->UpdateGame();
    if (auto* facilities = FacilityMgr::Instance()) facilities->UpdateGame();
    RefreshBenefits();
    const SetPackageData* set = SetPackageLoader::Instance().GetSetPackageData(element.key);
    if (set && CheckOwnAllElement(set->key)) {
      AnnounceUnlock(set);
      GrantRewards(set->rewardDatas, "reward", "set_package", true);
    }
  }
  eCallback();
}

void UserSetPackageLoader::PurchaseSet(SetPackageKey key) {
  UpdateUserSetPackageState();
  if (CheckOwnAllElement(key)) {
    Log::Info("Ready Have {}", key);
    return;
  }
  const SetPackageData* set = SetPackageLoader::Instance().GetSetPackageData(key);
  if (!set) return;
  for (const SetElementData& element : set->setElementDatas) {
    PurchaseElement(element, &element == &set->setElementDatas.back());
  }
}
