#pragma once

#include <array>
#include <string>

#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"

struct DailyRewardData;

/// Where the player is in the week of login gifts.
struct UserDailyRewardState {
  static constexpr int kDays = 5;

  int clearCount = 0;            ///< Cycles completed.
  std::string lastCheckTimeStr;  ///< When the day last turned.
  std::array<bool, kDays> rewardedStates{};

  /// Begins the first cycle today.
  void Init();

  RECORD_FIELDS(clearCount, lastCheckTimeStr, rewardedStates);
  static constexpr StoredForm kStoredForm{.numbers = {{{"clearCount"}}}};
};

/// The five-day login reward. A cycle is five days taken, not five days of the calendar, and the
/// day turns at the first use in a run.
class UserDailyRewardLoader : public Singleton<UserDailyRewardLoader> {
 public:
  static constexpr const char* kStateKey = "USER_DAILY_REWARD_STATE_IDX";
  static constexpr const char* kTodayTargetKey = "DAILY_REWARD_TODAY_TARGET_IDX";

  UserDailyRewardLoader();

  const UserDailyRewardState& GetUserDailyRewardState() const { return userDailyRewardState; }
  /// Always a valid index of `rewardedStates`.
  int GetTodayTargetIdx() const { return todayTargetIdx; }

  /// Makes the first day not yet taken today's, beginning a new cycle if need be.
  void CheckRenewDailyReward();
  /// Marks today as taken and grants `dRData`.
  void GetReward(const DailyRewardData& dRData);
  void SaveData();

 private:
  void LoadData();
  void SetTodayTargetIdx(int index);

  UserDailyRewardState userDailyRewardState;
  int todayTargetIdx = 0;
};
