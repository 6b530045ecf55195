#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/scene/singleton.h"
#include "progression/quests/quest_mission_type.h"
#include "progression/rewards/reward_data.h"
#include "progression/unlocks/unlock_condition.h"

/// One of the small goals that start again every day.
struct DailyQuestData {
  std::string key;
  QuestMissionType missionType{};
  int missionValue = 0;  ///< The target.
  UnlockConditionData unlockConditionData;
  RewardData rewardData;  ///< A gold reward takes its amount from the tier instead.
  RECORD_FIELDS(key, missionType, missionValue);
};

/// A tier of gold rewards: from so much follow on, so many times the top menu price.
struct DailyQuestRewardInfo {
  int follow = 0;
  float multi_gold = 0;
  RECORD_FIELDS(follow, multi_gold);
};

using DailyQuestRewardData = RewardData;

/// What `DailyQuestLoader` reads from "Json/DailyQuestData" and "Json/DailyQuestRewardInfo".
struct DailyQuestSetting {
  std::vector<DailyQuestData> dailyQuestDatas;
  std::vector<DailyQuestRewardInfo> dailyQuestRewardInfos;

  void LoadData();
};

/// The catalogue of daily quests, and what they pay.
class DailyQuestLoader : public Singleton<DailyQuestLoader> {
 public:
  DailyQuestLoader();

  const DailyQuestData* GetDailyQuestData(const std::string& key) const;
  const std::vector<DailyQuestData>& GetDailyQuestDatas() const {
    return dailyQuestSetting.dailyQuestDatas;
  }

  /// Chooses the tier by the player's follow total. Call it before showing rewards.
  void UpdateDailyQuestRewardInfo();
  /// Fills `rData` with what the quest pays now.
  void SetDailyQuestRewardData(const DailyQuestData& dqData, DailyQuestRewardData& rData) const;

 private:
  DailyQuestSetting dailyQuestSetting;
  DailyQuestRewardInfo curRewardInfo;
};
