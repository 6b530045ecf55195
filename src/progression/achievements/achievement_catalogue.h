#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/scene/singleton.h"
#include "progression/quests/quest_mission_type.h"
#include "progression/rewards/reward_data.h"
#include "progression/unlocks/unlock_condition.h"

struct UserAchievementState;

/// One endless counter. It is hidden and counts nothing until its condition holds.
struct AchievementData {
  std::string key;
  QuestMissionType missionType{};
  UnlockConditionData unlockConditionData;
  RECORD_FIELDS(key, missionType);
};

/// How an achievement's target grows with each claim.
struct AchievementValueInfo {
  QuestMissionType missionType{};
  int initValue = 0;
  int addValue = 0;                ///< The first step.
  int increasedValue = 0;          ///< What each claim adds to the step.
  bool isMultiClearCount = false;  ///< Whether that grows with the claims too.
  RECORD_FIELDS(missionType, initValue, addValue, increasedValue, isMultiClearCount);

  /// The target after so many claims. It stops growing once no 32-bit count can reach it.
  std::int64_t TargetAfter(int clearCount) const;
};

/// What each step of an achievement pays.
struct AchievementRewardInfo {
  QuestMissionType missionType{};
  RewardType rewardType{};
  int multiValue = 0;  ///< The amount; for gold, a multiple of what the top menu pays.
  RECORD_FIELDS(missionType, rewardType, multiValue);
};

using AchievementRewardData = RewardData;

/// What `AchievementLoader` reads from its tables.
struct AchievementSetting {
  std::vector<AchievementData> achievementDatas;
  std::vector<AchievementValueInfo> achievementValueInfos;
  std::vector<AchievementRewardInfo> achievementRewardInfos;

  void LoadData();
};

/// The catalogue of achievements, with their targets and rewards.
class AchievementLoader : public Singleton<AchievementLoader> {
 public:
  AchievementLoader();

  const AchievementData* GetAchievementData(const std::string& key) const;
  const std::vector<AchievementData>& GetAchievementDatas() const {
    return achievementSetting.achievementDatas;
  }
  const AchievementValueInfo* GetAchievementValueInfo(QuestMissionType type) const;
  const AchievementRewardInfo* GetAchievementRewardInfo(QuestMissionType type) const;

  /// The target to show, held within 32 bits.
  int GetTargetValue(const AchievementData& aData, const UserAchievementState& state) const;
  /// The target to test a claim against: a full 32-bit count must not meet every later target.
  std::int64_t GetTargetValue64(const AchievementData& aData,
                                const UserAchievementState& state) const;
  /// What the next claim pays.
  AchievementRewardData GetAchievementRewardData(const AchievementData& aData,
                                                 const UserAchievementState& state) const;

 private:
  AchievementSetting achievementSetting;
};
