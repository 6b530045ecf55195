#pragma once

#include <string>
#include <vector>

#include "core/callback_result.h"
#include "core/save/record_set.h"
#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"
#include "progression/quests/quest_mission_type.h"

/// Today's progress in one daily quest.
struct UserDailyQuestState {
  std::string key;
  QuestMissionType missionType{};
  int count = 0;
  bool clear = false;

  const std::string& Id() const { return key; }
  /// Asking about a `login_count` quest also counts today's login.
  bool CheckAbleToClear();

  RECORD_FIELDS(missionType, count, key, clear);
  static constexpr StoredForm kStoredForm{.copied = "missionType", .numbers = {{{"count"}}}};
};

/// Today's daily quests and the all-clear reward. The day turns at the first use in a run, never
/// while the game is open.
class UserDailyQuestLoader : public Singleton<UserDailyQuestLoader> {
 public:
  UserDailyQuestLoader();

  /// Finds or creates the record; null for a key that the catalogue lacks. Only a quest that has
  /// been asked for counts progress.
  UserDailyQuestState* GetUserDailyQuestState(const std::string& key);
  UserDailyQuestState* GetUserDailyQuestState(QuestMissionType type);
  /// Without the records whose quest has left the catalogue.
  std::vector<UserDailyQuestState*> GetUserDailyQuestStates() const;

  void AddDailyQuest(QuestMissionType type, int c, const ResultCallback& endCallback = {});
  void ClearDailyQuest(UserDailyQuestState& state);

  /// Whether every unlocked quest is cleared.
  bool CheckAllClear() const;
  void SetAllClearRewardState(bool b);
  bool CheckAllClearReward() const;

 private:
  void SaveData();

  RecordSet<UserDailyQuestState> userDailyQuestStates;
};
