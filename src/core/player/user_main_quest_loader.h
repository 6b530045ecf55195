#pragma once

#include <string>

#include "core/callback_result.h"
#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"
#include "progression/quests/quest_mission_type.h"

struct MainQuestData;

/// The saved progress of a main quest that the player has reached.
struct UserMainQuestState {
  std::string key;
  QuestMissionType missionType{};
  int count = 0;
  bool clear = false;

  const std::string& Id() const { return key; }

  // A null row stands for the record's own.
  bool CheckAbleToClear(const MainQuestData* data = nullptr) const;
  /// The progress: a live figure for what is owned or in stock, else `count`.
  int GetCount(const MainQuestData* data = nullptr) const;

  RECORD_FIELDS(key, count, clear);
  static constexpr StoredForm kStoredForm{.numbers = {{{"count"}}}};
};

/// The player's place in the main-quest chain. Only the current quest counts progress.
class UserMainQuestLoader : public Singleton<UserMainQuestLoader> {
 public:
  /// The current quest, begun if need be; null once the chain is finished.
  UserMainQuestState* GetUserMainQuestState();
  /// Null for a quest that was never reached.
  UserMainQuestState* GetUserMainQuestState(const std::string& key);
  /// False when the quest is unknown or already has a record.
  bool AddUserMainQuest(const std::string& key);

  /// Reports progress. Missions that are judged by ownership report 0, to light the badge.
  void AddMainQuest(QuestMissionType type, int c, const ResultCallback& endCallback = {});
  /// Reports pieces of one ingredient, for `collect_ingredient`.
  void AddMainQuest(QuestMissionType type, const std::string& key, int c,
                    const ResultCallback& endCallback = {});

  /// Moves the chain on. The caller grants the rewards.
  void ClearMainQuest(const std::string& key);
  /// Clears every earlier quest; one that the player never had hands over its lasting rewards.
  void ClearAllMainQuestUnder(const std::string& key);
  /// Run after loading: there is a current quest, and all before it are cleared.
  void CheckUserMainQuestState();

 private:
  UserMainQuestState* BeginNextQuest();

  UserMainQuestState* curUserMainQuestState = nullptr;
};
