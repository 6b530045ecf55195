/*
 * Holds the progress of today's quests and starts an empty list when the last use was on an
 * earlier day. That check sits in the constructor, so it happens once in a run. Records appear
 * when a quest is asked for by key; AddDailyQuest then finds them by mission type, and
 * ClearDailyQuest closes them for the day. The all-clear reward has a saved flag of its own.
 */
#include "core/player/user_daily_quest_loader.h"

#include "core/events/red_dot_mgr.h"
#include "core/player/user.h"
#include "core/save/save_loader.h"
#include "core/save/stored_records.h"
#include "core/time/saved_time.h"
#include "engine/base/saturate.h"
#include "progression/quests/daily_quest_catalogue.h"

namespace {

constexpr const char* kStatesKey = "USER_DAILY_QUEST_STATE_IDX";
constexpr const char* kLastTimeKey = "LAST_TIME_USER_DAILY_QUEST_IDX";
constexpr const char* kAllClearRewardKey = "USER_DAILY_QUEST_ALL_CLEAR_REWARD_STATE";

const DailyQuestData* RowOf(const std::string& key) {
  return DailyQuestLoader::Instance().GetDailyQuestData(key);
}

bool IsUnlocked(const UserDailyQuestState& state) {
  const DailyQuestData* row = RowOf(state.key);
  return row && row->unlockConditionData.CheckUnlockCondition();
}

}  // namespace

// IsUnlocked also proves that the row exists, which the last line relies on when it reads the
// target.
bool UserDailyQuestState::CheckAbleToClear() {
  if (clear || !IsUnlocked(*this)) return false;
  // Set rather than added, so asking repeatedly leaves it at 1. This changes the record in memory
  // and does not save it.
  if (missionType == QuestMissionType::login_count) count = 1;
  return count >= RowOf(key)->missionValue;
}

UserDailyQuestLoader::UserDailyQuestLoader() {
  const SavedTime last(kLastTimeKey);
  if (last.IsBeforeToday()) {
    // The empty list is saved before the time is, or a quick quit would bring yesterday's back.
    SaveData();
    // Reset together with the list, so that the all-clear reward can be earned anew each day.
    SetAllClearRewardState(false);
  } else {
    LoadRecords(kStatesKey, userDailyQuestStates);
    for (UserDailyQuestState& state : userDailyQuestStates) {
      // The catalogue's type replaces the stored copy, so that lookups by type follow the current
      // row.
      if (const DailyQuestData* row = RowOf(state.key)) state.missionType = row->missionType;
    }
  }
  last.SetNow();
}

UserDailyQuestState* UserDailyQuestLoader::GetUserDailyQuestState(const std::string& key) {
  const DailyQuestData* row = RowOf(key);
  if (!row) return nullptr;
  if (UserDailyQuestState* state = userDailyQuestStates.Find(key)) return state;
  UserDailyQuestState& state = userDailyQuestStates.Add({key, row->missionType});
  SaveData();
  return &state;
}

// Returns null rather than creating a record, since a type alone does not name a quest.
UserDailyQuestState* UserDailyQuestLoader::GetUserDailyQuestState(QuestMissionType type) {
  return userDailyQuestStates.FindIf([type](const UserDailyQuestState& state) {
    return state.missionType == type && RowOf(state.key);
  });
}

std::vector<UserDailyQuestState*> UserDailyQuestLoader::GetUserDailyQuestStates() const {
  return userDailyQuestStates.Where(
      [](const UserDailyQuestState& state) { return RowOf(state.key) != nullptr; });
}

// Unlike achievements, a quest that is still locked does collect progress; only a cleared one
// refuses it.
void UserDailyQuestLoader::AddDailyQuest(QuestMissionType type, int c,
                                         const ResultCallback& endCallback) {
  UserDailyQuestState* state = GetUserDailyQuestState(type);
  if (!state || state->clear) return endCallback(CallbackResult::fail);
  state->count = SaturatingAdd(state->count, c);
  // The check comes before the scene test because it may rewrite a login quest's count, and the
  // save below must include that. The dot is lit in the main scene only.
  if (state->CheckAbleToClear() && User::Instance().sceneType == SceneType::main) {
    SetRedDot(RedDotCategory::quest, true);
  }
  SaveData();
  endCallback(CallbackResult::success);
}

// Neither checks the target nor pays anything.
void UserDailyQuestLoader::ClearDailyQuest(UserDailyQuestState& state) {
  state.clear = true;
  SaveData();
}

// Looks for one unlocked quest that is still open. Locked quests do not hold the reward back. An
// empty list passes too, so the day's records must be created before asking.
bool UserDailyQuestLoader::CheckAllClear() const {
  return !userDailyQuestStates.FindIf(
      [](const UserDailyQuestState& state) { return !state.clear && IsUnlocked(state); });
}

void UserDailyQuestLoader::SetAllClearRewardState(bool b) {
  SaveLoader::Instance().SetBool(kAllClearRewardKey, b);
}

bool UserDailyQuestLoader::CheckAllClearReward() const {
  return SaveLoader::Instance().GetBool(kAllClearRewardKey);
}

void UserDailyQuestLoader::SaveData() { SaveRecords(kStatesKey, userDailyQuestStates); }
