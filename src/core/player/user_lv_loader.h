#pragma once

#include "core/save/record_set.h"
#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"

struct LvInfo;

/// Whether one level's reward has been paid.
struct UserLvRewardState {
  int lv = 0;
  bool rewarded = false;

  int Id() const { return lv; }

  RECORD_FIELDS(lv, rewarded);
  static constexpr StoredForm kStoredForm{.identity = {"lv"}};
};

/// The player's level, which follows from the follow total, and which levels have been rewarded.
class UserLvLoader : public Singleton<UserLvLoader> {
 public:
  static constexpr const char* CUR_LV_IDX = "tc_curlv";
  static constexpr const char* USER_LV_REWARD_STATE = "tc_ulvrs";

  UserLvLoader();

  /// Sets the level from the follow total, and silently unlocks what unrewarded levels owe.
  void StartGame();
  int GetLv() const { return curLv; }

  /// Raises the level by one step for each level-up window that the player closes.
  void CheckLvUp();
  /// Grants a level's rewards, once.
  void ReceiveReward(const LvInfo& lvInfo);

  UserLvRewardState& GetUserLvRewardState(int lv);
  void SaveData();

 private:
  void LvUp(const Action& endCallback);

  RecordSet<UserLvRewardState> userLvRewardStates;
  int curLv = 1;
  bool checkingLvUp = false;
};
