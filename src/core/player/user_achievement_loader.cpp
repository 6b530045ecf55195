/*
 * Keeps a saved counter for each achievement that has been asked for and decides when its next
 * step can be claimed. Deeds arrive by mission type through AddAchievement, which finds the
 * record, adds to it and may light the red dots. A claim only raises `clearCount`. Records whose
 * achievement has left the catalogue stay stored, but the lookups pass over them.
 */
#include "core/player/user_achievement_loader.h"

#include "core/events/red_dot_mgr.h"
#include "core/player/user.h"
#include "core/save/stored_records.h"
#include "engine/base/saturate.h"
#include "progression/achievements/achievement_catalogue.h"
#include "progression/quests/quest_mgr.h"
#include "progression/quests/quest_window.h"

namespace {

constexpr const char* kStatesKey = "USER_ACHIEVEMENT_STATE_IDX";

}  // namespace

const AchievementData* UserAchievementState::achievementData() const {
  return AchievementLoader::Instance().GetAchievementData(key);
}

bool UserAchievementState::CheckAbleToClear() const {
  const AchievementData* row = achievementData();
  // In 64 bits: a target beyond any count must be out of reach, even of a saturated count.
  return row && row->unlockConditionData.CheckUnlockCondition() &&
         GetCount() >= AchievementLoader::Instance().GetTargetValue64(*row, *this);
}

// For the live kinds the stored `count` is not read, so AddAchievement does not move their
// progress.
int UserAchievementState::GetCount() const {
  switch (missionType) {
    case QuestMissionType::own_interior_count:
      return UserInteriorLoader::Instance().GetOwnInteriorCount();
    case QuestMissionType::own_menu_count: return UserMenuLoader::Instance().GetOwnMenuCount();
    case QuestMissionType::own_follow: return User::Instance().GetFollow();
    // Retention is 0 on the first day, so one is added: the third day with a start has retention 2
    // and shows 3.
    case QuestMissionType::login_count: return SaturatingAdd(User::Instance().GetRetention(), 1);
    default: return count;
  }
}

UserAchievementLoader::UserAchievementLoader() {
  LoadRecords(kStatesKey, userAchievementStates);
  for (UserAchievementState& state : userAchievementStates) {
    // The catalogue decides the type, and the stored one is only a copy. A record without a row
    // keeps its old type.
    if (const AchievementData* row = state.achievementData()) state.missionType = row->missionType;
  }
}

// A new record is saved at once. The braces fill `key` and `missionType` in the order in which the
// struct declares them.
UserAchievementState* UserAchievementLoader::GetUserAchievementState(const std::string& key) {
  const AchievementData* row = AchievementLoader::Instance().GetAchievementData(key);
  if (!row) return nullptr;
  if (UserAchievementState* state = userAchievementStates.Find(key)) return state;
  UserAchievementState& state = userAchievementStates.Add({key, row->missionType});
  SaveData();
  return &state;
}

// Creates nothing: null means that no achievement of this type has been asked for yet, or that its
// row is gone.
UserAchievementState* UserAchievementLoader::GetUserAchievementState(QuestMissionType type) {
  return userAchievementStates.FindIf([type](const UserAchievementState& state) {
    return state.missionType == type && state.achievementData();
  });
}

std::vector<UserAchievementState*> UserAchievementLoader::GetUserAchievementStates() const {
  return userAchievementStates.Where(
      [](const UserAchievementState& state) { return state.achievementData() != nullptr; });
}

// Deeds done while the achievement is locked are lost, not saved up. The callback runs once on
// either path.
void UserAchievementLoader::AddAchievement(QuestMissionType type, int c,
                                           const ResultCallback& endCallback) {
  UserAchievementState* state = GetUserAchievementState(type);
  if (!state || !state->achievementData()->unlockConditionData.CheckUnlockCondition()) {
    return endCallback(CallbackResult::fail);
  }
  state->count = SaturatingAdd(state->count, c);
  SaveData();
  const QuestMgr* screens = QuestMgr::Instance();
  // No dot is lit without a QuestMgr, or while the quest screen is already showing.
  if (screens && !screens->questCanvas->IsShown() && state->CheckAbleToClear()) {
    SetRedDot(RedDotCategory::quest, true);
    SetRedDot(RedDotCategory::quest_achievement, true);
  }
  endCallback(CallbackResult::success);
}

// Does not check whether the step is reached, so ask CheckAbleToClear first. `count` stays as it
// is.
void UserAchievementLoader::ClearAchievement(UserAchievementState& state) {
  state.clearCount = SaturatingAdd(state.clearCount, 1);
  SaveData();
}

void UserAchievementLoader::SaveData() { SaveRecords(kStatesKey, userAchievementStates); }
