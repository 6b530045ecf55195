/*
 * Moves the player along the main-quest chain and measures progress on the current quest.
 * GetUserMainQuestState without a key is the hub: it returns the cached quest, else the first
 * uncleared record, else begins the next one. AddMainQuest reports progress to that quest only,
 * and ClearMainQuest marks it and adds its successor. Some missions ignore the stored count and
 * are judged from live data in the other loaders, so those loaders must be updated before progress
 * is reported.
 */
#include "core/player/user_main_quest_loader.h"

#include "core/player/reward_grants.h"
#include "core/player/user.h"
#include "core/tables/packed_value.h"
#include "engine/base/saturate.h"
#include "progression/quests/main_quest_btn_panel.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/quests/main_quest_window.h"
#include "progression/quests/quest_mgr.h"

namespace {

const MainQuestData* RowOf(const std::string& key) {
  return MainQuestLoader::Instance().GetMainQuestData(key);
}

/// Whether the player has the furniture, menu or expert that a quest names.
bool OwnsWhatIsAsked(const MainQuestData& quest) {
  if (quest.missionType == QuestMissionType::purchase_interior) {
    const auto piece = InteriorAtPlace::Parse(quest.missionValue);
    // A mission value that cannot be parsed counts as not owned.
    return piece && UserInteriorLoader::Instance().CheckOwnInterior(piece->facilityType,
                                                                    piece->placeType, piece->key);
  }
  if (quest.missionType == QuestMissionType::complete_menu) {
    return UserMenuLoader::Instance().CheckOwn(quest.GetTargetKey());
  }
  // Any mission type not handled above ends up here, so a new ownership type needs its own branch
  // before this line.
  return UserExpertLoader::Instance().CheckOwnExpert(quest.missionValue);
}

}  // namespace

bool UserMainQuestState::CheckAbleToClear(const MainQuestData* data) const {
  if (!data) data = RowOf(key);
  // A quest whose row is gone from the catalogue cannot be cleared through this check.
  if (!data) return false;
  switch (data->missionType) {
    case QuestMissionType::collect_ingredient:
    case QuestMissionType::purchase_interior:
    case QuestMissionType::complete_menu:
    case QuestMissionType::purchase_expert:
    case QuestMissionType::own_interior_count:
    case QuestMissionType::own_follow:
    case QuestMissionType::accum_invite:
    case QuestMissionType::accum_ingredient:
    case QuestMissionType::hire_employee_count:
    case QuestMissionType::show_ad_count:
    case QuestMissionType::capture_count:
    case QuestMissionType::pick_gold_count:
    case QuestMissionType::take_order_count: return GetCount(data) >= data->GetTargetCount();
    // A mission type must be listed above to be clearable; a new one stays unclearable until it is
    // added.
    default: return false;
  }
}

int UserMainQuestState::GetCount(const MainQuestData* data) const {
  if (!data) data = RowOf(key);
  if (!data) return count;
  switch (data->missionType) {
    case QuestMissionType::purchase_interior:
    case QuestMissionType::complete_menu:
    // Ownership counts as 1 or 0, so CheckAbleToClear passes for an owned piece only if the target
    // count is at most 1.
    case QuestMissionType::purchase_expert: return OwnsWhatIsAsked(*data) ? 1 : 0;
    case QuestMissionType::own_interior_count:
      return UserInteriorLoader::Instance().GetOwnInteriorCount();
    case QuestMissionType::collect_ingredient:
      // Reads the present stock rather than the stored count, so spending the ingredient lowers
      // the progress again.
      return UserIngredientLoader::Instance().GetUserIngredientState(data->GetTargetKey()).count;
    case QuestMissionType::own_follow: return User::Instance().GetFollow();
    default: return count;
  }
}

UserMainQuestState* UserMainQuestLoader::GetUserMainQuestState() {
  // The cached pointer serves until its quest is cleared, then the records are searched again. It
  // relies on the record staying at its address while others are added.
  if (curUserMainQuestState && !curUserMainQuestState->clear) return curUserMainQuestState;
  curUserMainQuestState = PlayerData().userMainQuestStates.FindIf(
      [](const UserMainQuestState& state) { return !state.clear; });
  if (!curUserMainQuestState) curUserMainQuestState = BeginNextQuest();
  return curUserMainQuestState;
}

UserMainQuestState* UserMainQuestLoader::BeginNextQuest() {
  MainQuestLoader& quests = MainQuestLoader::Instance();
  const auto& states = PlayerData().userMainQuestStates;
  // The chain goes on from the record at the end of the set, so the order of the records matters.
  // Without records it starts at the first quest.
  const MainQuestData* next = states.empty() ? quests.GetFirstMainQuest()
                                             : quests.NextMainQuest(states[states.size() - 1].key);
  // Null if the chain has ended or the next quest could not be added, for instance because it
  // already has a record.
  return next && AddUserMainQuest(next->key) ? states.Find(next->key) : nullptr;
}

UserMainQuestState* UserMainQuestLoader::GetUserMainQuestState(const std::string& key) {
  return PlayerData().userMainQuestStates.Find(key);
}

bool UserMainQuestLoader::AddUserMainQuest(const std::string& key) {
  const MainQuestData* row = RowOf(key);
  // The lookup keeps a quest from getting a second record, which would lose its progress or its
  // cleared state.
  if (!row || GetUserMainQuestState(key)) return false;
  PlayerData().userMainQuestStates.Add({key, row->missionType});
  PlayerData().SaveMainQuest();
  return true;
}

void UserMainQuestLoader::AddMainQuest(QuestMissionType type, int c,
                                       const ResultCallback& endCallback) {
  // May itself begin the next quest, even if the report turns out to be for another mission type.
  UserMainQuestState* state = GetUserMainQuestState();
  if (!state || state->missionType != type) return endCallback(CallbackResult::fail);
  // A report of 0 leaves the count alone but still refreshes the panels and saves.
  state->count = SaturatingAdd(state->count, c);
  if (const QuestMgr* screens = QuestMgr::Instance()) {
    screens->mainQuestBtnPanel->UpdatePanel();
    screens->mainQuestCanvas->UpdateCanvas();
  }
  PlayerData().SaveMainQuest();
  endCallback(CallbackResult::success);
}

void UserMainQuestLoader::AddMainQuest(QuestMissionType type, const std::string& key, int c,
                                       const ResultCallback& endCallback) {
  UserMainQuestState* state = GetUserMainQuestState();
  if (!state || state->missionType != type || type != QuestMissionType::collect_ingredient) {
    return endCallback(CallbackResult::fail);
  }
  // A different ingredient leaves the count as it is, though the callback still gets success. For
  // this mission GetCount reads the stock, not this count.
  if (RowOf(state->key)->GetTargetKey() == key) state->count = SaturatingAdd(state->count, c);
  PlayerData().SaveMainQuest();
  endCallback(CallbackResult::success);
}

void UserMainQuestLoader::ClearMainQuest(const std::string& key) {
  UserMainQuestState* state = GetUserMainQuestState(key);
  if (!state) return;
  // Also makes the cached pointer stale, so the next GetUserMainQuestState looks for a new current
  // quest.
  state->clear = true;
  if (const MainQuestData* next = MainQuestLoader::Instance().NextMainQuest(key)) {
    AddUserMainQuest(next->key);
  }
  PlayerData().SaveMainQuest();
}

void UserMainQuestLoader::ClearAllMainQuestUnder(const std::string& key) {
  const MainQuestData* reference = RowOf(key);
  if (!reference) return;
  for (const MainQuestData& quest : MainQuestLoader::Instance().GetMainQuestDatas()) {
    // The reference quest itself is left alone: with orders 1, 2 and 3 and the third as reference,
    // only 1 and 2 are cleared.
    if (quest.order >= reference->order) continue;
    // Has to be read before the next line, which puts a record in and would make each quest look
    // as if the player had had it.
    const bool skipped = !GetUserMainQuestState(quest.key);
    PlayerData().userMainQuestStates.Add({quest.key, quest.missionType}).clear = true;
    if (!skipped) continue;
    // Leaves out currencies, ingredients and the other kinds listed, so a skipped quest gives only
    // what remains of its rewards.
    const auto lasting =
        RewardsExceptKinds(quest.rewardDatas, {RewardType::gold, RewardType::crystal,
                                               RewardType::follow, RewardType::tutorial,
                                               RewardType::ingredient, RewardType::gold_max_menu});
    GrantRewards(lasting, "main_quest_reward", quest.key, false);
  }
  PlayerData().SaveMainQuest();
}

void UserMainQuestLoader::CheckUserMainQuestState() {
  const auto& quests = MainQuestLoader::Instance().GetMainQuestDatas();
  if (quests.empty()) return;
  const UserMainQuestState* current = GetUserMainQuestState();
  // With the chain finished there is no current quest, so the last row is the reference and the
  // rows ordered before it are cleared. The early return above keeps back() off an empty list.
  ClearAllMainQuestUnder(current ? current->key : quests.back().key);
}
