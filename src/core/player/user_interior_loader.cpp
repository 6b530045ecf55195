/*
 * Tracks which furniture the player owns and which piece stands at each slot, as one saved record
 * per design and slot. Lookups go through GetUserInteriorState, which creates missing records.
 * Buying runs through MarkOwned, which saves and recounts the follow points and the owned total,
 * and setting up runs through PutInPlace, which swaps the piece at a slot. Both totals are derived
 * from the records and never adjusted by hand, so code that changes ownership must call the two
 * Update methods afterwards.
 */
#include "core/player/user_interior_loader.h"

#include <algorithm>

#include "core/player/user.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_setting.h"
#include "engine/base/saturate.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "progression/unlocks/unlock_mgr.h"
#include "services/analytics/analytics.h"
#include "shop/interiors/interior_catalogue.h"
#include "world/benefits/benefit_mgr.h"
#include "world/tips/tip_mgr.h"

namespace {

/// A record whose design has left the catalogue stays in the save and counts for nothing.
bool HasRow(const UserInteriorState& state) {
  // The catalogue row depends on facility and key only; the slot plays no part.
  return InteriorLoader::Instance().GetInteriorData(state.facilityType, state.key) != nullptr;
}

}  // namespace

UserInteriorLoader::UserInteriorLoader() { Init(); }

void UserInteriorLoader::Init() {
  UpdateFollow();
  UpdateOwnInteriorCount();
}

void UserInteriorLoader::InitData() {
  for (const UserDefaultInterior& piece : UserLoader::Instance().GetUserDefaultInterior()) {
    const InteriorProductData* offer = InteriorLoader::Instance().GetInteriorProductData(
        piece.facilityType, piece.placeType, piece.key);
    // This overload returns the record even if the piece was owned already, so running this again
    // still sets the flag. The flag is written directly, without PutInPlace, so no benefits are
    // refreshed here.
    if (UserInteriorState* state = offer ? AddUserInterior(*offer) : nullptr) state->setup = true;
  }
  PlayerData().SaveInterior();
}

UserInteriorState* UserInteriorLoader::GetUserInteriorState(FacilityType f, InteriorPlaceType p,
                                                            const std::string& key) {
  // Checked before the save is touched, so a key without a catalogue row never gets a record, and
  // an old record without a row is not returned.
  const InteriorData* row = InteriorLoader::Instance().GetInteriorData(f, key);
  if (!row) return nullptr;
  if (UserInteriorState* state = PlayerData().userInteriorStates.Find({p, key})) return state;
  // A new record is neither owned nor set up. Even a question such as CheckOwnInterior can
  // therefore add a record and save.
  UserInteriorState& state = PlayerData().userInteriorStates.Add({key, f, p, row->interiorType});
  PlayerData().SaveInterior();
  return &state;
}

bool UserInteriorLoader::CheckOwnInterior(FacilityType f, InteriorPlaceType p,
                                          const std::string& key) {
  const UserInteriorState* state = GetUserInteriorState(f, p, key);
  return state && state->own;
}

bool UserInteriorLoader::CheckOwnInterior(const InteriorProductData& productData) {
  return CheckOwnInterior(productData.facilityType, productData.placeType, productData.interiorKey);
}

bool UserInteriorLoader::CheckSetUpInterior(FacilityType f, InteriorPlaceType p,
                                            const std::string& key) {
  const UserInteriorState* state = GetUserInteriorState(f, p, key);
  return state && state->setup;
}

UserInteriorState* UserInteriorLoader::GetSetUpInteriorState(FacilityType, InteriorPlaceType p) {
  // The place alone identifies the slot, which is why the facility goes unused. Null means that
  // nothing with a catalogue row stands there.
  return PlayerData().userInteriorStates.FindIf([p](const UserInteriorState& state) {
    return state.setup && state.placeType == p && HasRow(state);
  });
}

std::vector<UserInteriorState*> UserInteriorLoader::GetSetUpInteriorState() {
  return PlayerData().userInteriorStates.Where(
      [](const UserInteriorState& state) { return state.setup && HasRow(state); });
}

std::vector<UserInteriorState*> UserInteriorLoader::GetOwnInteriorState() {
  return PlayerData().userInteriorStates.Where(
      [](const UserInteriorState& state) { return state.own && HasRow(state); });
}

void UserInteriorLoader::SetUpInterior(FacilityType f, InteriorPlaceType p,
                                       const std::string& key) {
  if (UserInteriorState* state = GetUserInteriorState(f, p, key)) PutInPlace(*state);
}

void UserInteriorLoader::SetUpInterior(UserInteriorState& state) {
  // The tips are refreshed only if the piece really changed. The overload that takes a key never
  // refreshes them.
  if (!PutInPlace(state)) return;
  if (TipMgr* tips = TipMgr::Instance()) tips->UpdateGame();
}

bool UserInteriorLoader::PutInPlace(UserInteriorState& state) {
  // Compares records by address. A piece that already stands at its slot causes no save and no
  // benefit refresh; an empty slot gives null and goes on.
  if (GetSetUpInteriorState(state.facilityType, state.placeType) == &state) return false;
  // Clears the flag on all records of this place, including those without a catalogue row, which
  // GetSetUpInteriorState would pass over. This leaves one piece set up per slot.
  for (UserInteriorState& other : PlayerData().userInteriorStates) {
    if (other.placeType == state.placeType) other.setup = false;
  }
  state.setup = true;
  PlayerData().SaveInterior();
  RefreshBenefits();
  return true;
}

UserInteriorState* UserInteriorLoader::AddUserInterior(UserInteriorState& state) {
  // Must come before MarkOwned, which sets this flag. It keeps a second purchase from adding to
  // the achievement or sending the event again.
  if (state.own) return nullptr;
  MarkOwned(state);
  AnalyticsHelper::EventLog("purchaseInterior", {AnalyticsHelper::Retention(),
                                                 {"facilityType", NameOf(state.facilityType)},
                                                 {"placeType", NameOf(state.placeType)},
                                                 {"interiorKey", state.key}});
  // Whether this mission is met is read from ownership, so 0 is enough: the call refreshes the
  // quest display. MarkOwned has to run first for the display to see the new piece.
  UserMainQuestLoader::Instance().AddMainQuest(QuestMissionType::purchase_interior, 0);
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::own_interior_count, 1);
  // This attempts the unlock and is not a plain query, so an extra call elsewhere could use up the
  // moment to announce it.
  if (CheckChairUnlock(state.placeType)) {
    AnnounceUnlock(state.placeType);
  }
  AddJustPurchasedList(state);
  RefreshBenefits();
  return &state;
}

UserInteriorState* UserInteriorLoader::AddUserInterior(FacilityType f, InteriorPlaceType p,
                                                       const std::string& key) {
  UserInteriorState* state = GetUserInteriorState(f, p, key);
  return state ? AddUserInterior(*state) : nullptr;
}

UserInteriorState* UserInteriorLoader::AddUserInterior(const InteriorProductData& productData) {
  UserInteriorState* state = GetUserInteriorState(productData.facilityType, productData.placeType,
                                                  productData.interiorKey);
  if (state) MarkOwned(*state);
  return state;
}

void UserInteriorLoader::AddAtEveryPlace(FacilityType f, InteriorType type,
                                         const std::string& key) {
  for (InteriorPlaceType place : InteriorLoader::ParseToInteriorPlaceType(type)) {
    // The result is ignored on purpose of the next step: a piece that was already owned gives null
    // here but is still set up.
    AddUserInterior(f, place, key);
    SetUpInterior(f, place, key);
  }
}

void UserInteriorLoader::MarkOwned(UserInteriorState& state) {
  state.own = true;
  PlayerData().SaveInterior();
  // Both totals are recounted from the own flags, so the flag above has to be set first.
  UpdateFollow();
  UpdateOwnInteriorCount();
}

bool UserInteriorLoader::CheckChairUnlock(InteriorPlaceType p) {
  const ChairUnlockInfo* info = InteriorLoader::Instance().GetChairUnlockInfo(p);
  return info && info->TryUnlock();
}

void UserInteriorLoader::AddJustPurchasedList(UserInteriorState& state) {
  if (IsTutorialing()) return;
  // The list holds pointers to the records, compared by address, so a record appears once. It
  // relies on records staying where they are while listed.
  if (std::ranges::count(justPurchasedList, &state) == 0) justPurchasedList.push_back(&state);
}

void UserInteriorLoader::UpdateFollow() {
  // Summed afresh on each call. An owned piece without an offer adds no points but still counts as
  // owned: offers worth 10 and 20 plus one piece without an offer give 30 points and a count of 3.
  interiorFollow = 0;
  for (const UserInteriorState* state : GetOwnInteriorState()) {
    const InteriorProductData* offer = InteriorLoader::Instance().GetInteriorProductData(
        state->facilityType, state->placeType, state->key);
    if (offer) interiorFollow = SaturatingAdd(interiorFollow, offer->follow);
  }
}

void UserInteriorLoader::UpdateOwnInteriorCount() {
  ownCount = static_cast<int>(GetOwnInteriorState().size());
}
