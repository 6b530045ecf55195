/*
 * Records which facilities are owned and hands out their rewards. A purchase with effect runs
 * through callbacks: AddFacility saves ownership and switches the area, Announce follows the
 * switch, and GrantFacilityRewards follows the announcement. Ownership is thus stored before the
 * rewards arrive, and Init uses that to find what is still lacking.
 */
#include "core/player/user_facility_loader.h"

#include "core/events/listener_mgr.h"
#include "core/player/reward_grants.h"
#include "core/player/user.h"
#include "progression/unlocks/unlock_mgr.h"
#include "world/areas/area_mgr.h"
#include "world/facilities/facility_catalogue.h"
#include "world/facilities/facility_mgr.h"

namespace {

constexpr const char* kPlacement = "addFacility";

}  // namespace

void UserFacilityLoader::Init() {
  for (const UserFacilityState& state : PlayerData().userFacilityStates) {
    const FacilityInfo* info = FacilityLoader::Instance().GetFacilityInfo(state.facilityType);
    if (!state.own || !info) continue;
    // Other kinds of reward in the row are not made up for. MissingRewards narrows the list to
    // what the player lacks, so running Init again does not grant the same things twice.
    const auto lasting = RewardsOfKinds(
        info->rewardDatas, {RewardType::recipe, RewardType::menu, RewardType::customer});
    GrantRewards(MissingRewards(lasting), kPlacement, NameOf(state.facilityType), false);
  }
}

UserFacilityState& UserFacilityLoader::GetUserFacilityState(FacilityType fType) {
  return PlayerData().userFacilityStates.FindOrAdd(fType, [] { PlayerData().SaveFacility(); });
}

bool UserFacilityLoader::CheckActiveFacility(FacilityType fType) {
  return GetUserFacilityState(fType).own;
}

bool UserFacilityLoader::AddFacility(FacilityType fType, bool effect) {
  UserFacilityState& state = GetUserFacilityState(fType);
  if (state.own) return false;
  // Owned before the switch: a dropped announcement grants and redraws inside that call.
  state.own = true;
  PlayerData().SaveFacility();
  if (effect) {
    // The callback may run after this function has returned, so true means owned, not yet
    // rewarded.
    AreaMgr::Instance()->SwitchArea(AreaType::garden, [this, fType] { Announce(fType); });
  }
  return true;
}

void UserFacilityLoader::Announce(FacilityType fType) {
  RaiseEvent(ListenerType::purchase_interior_effect);
  AnnounceUnlock(fType, [this, fType] { GrantFacilityRewards(fType); });
}

void UserFacilityLoader::GrantFacilityRewards(FacilityType fType) {
  if (const FacilityInfo* info = FacilityLoader::Instance().GetFacilityInfo(fType)) {
    GrantRewards(info->rewardDatas, kPlacement, NameOf(fType), true);
  }
  // The redraw follows the rewards so that it can show them, and also happens when the facility
  // has no row.
  AreaMgr::Instance()->UpdateGame();
  FacilityMgr::Instance()->UpdateGame();
  FacilityMgr::Instance()->AddedFacility(fType);
}
