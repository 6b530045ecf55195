#pragma once

#include <string>
#include <vector>

#include "core/callback_result.h"
#include "core/save/record_set.h"
#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"
#include "progression/quests/quest_mission_type.h"

struct AchievementData;

/// The saved progress of one achievement.
struct UserAchievementState {
  std::string key;
  QuestMissionType missionType{};
  int count = 0;       ///< Never reset: each target is measured against the whole count.
  int clearCount = 0;  ///< Steps claimed.

  const std::string& Id() const { return key; }
  const AchievementData* achievementData() const;
  bool CheckAbleToClear() const;
  /// The progress: a live figure for what is owned and for login days, else `count`.
  int GetCount() const;

  RECORD_FIELDS(missionType, count, key, clearCount);
  // Below zero a claim count's target is too, and the reward could be claimed without end.
  static constexpr StoredForm kStoredForm{.copied = "missionType",
                                          .numbers = {{{"count"}, {"clearCount"}}}};
};

/// The player's achievements: one endless counter for each kind of mission.
class UserAchievementLoader : public Singleton<UserAchievementLoader> {
 public:
  UserAchievementLoader();

  /// Finds or creates the record; null for a key that the catalogue lacks. Only an achievement
  /// that has been asked for counts progress.
  UserAchievementState* GetUserAchievementState(const std::string& key);
  UserAchievementState* GetUserAchievementState(QuestMissionType type);
  /// Without the records whose achievement has left the catalogue.
  std::vector<UserAchievementState*> GetUserAchievementStates() const;

  void AddAchievement(QuestMissionType type, int c, const ResultCallback& endCallback = {});
  /// Claims one step. The caller pays the reward.
  void ClearAchievement(UserAchievementState& state);

 private:
  void SaveData();

  RecordSet<UserAchievementState> userAchievementStates;
};
