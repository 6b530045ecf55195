#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/rewards/reward_data.h"

/// What one day of the login reward gives.
struct DailyRewardData {
  int day = 0;
  RewardType rewardType{};
  std::string rewardValue;
  Sprite thum;
  std::string detailInfoKey;  ///< Empty for a day without a description.
  RECORD_FIELDS(day, rewardType, rewardValue, thum);

  /// The amount to show; empty for a customer or an expert.
  std::string GetValueText() const;
};

/// The lines that describe a day's reward.
struct DailyRewardDetailInfo {
  std::string key;
  std::vector<std::string> detailInfoStrs;  ///< Text keys.
  RECORD_FIELDS(key, detailInfoStrs);
};

/// What `DailyRewardLoader` reads from its tables.
struct DailyRewardSetting {
  std::vector<DailyRewardData> defaultDailyRewardDatas;  ///< The first cycle.
  std::vector<DailyRewardData> resetDailyRewardDatas;    ///< Every later one.
  std::vector<DailyRewardDetailInfo> dailyRewardDetailInfos;

  void LoadData();
};

/// The catalogue of the five-day login reward.
class DailyRewardLoader : public Singleton<DailyRewardLoader> {
 public:
  DailyRewardLoader();

  /// The days of the cycle that the player is in.
  const std::vector<DailyRewardData>& GetDailyRewardDatas() const;
  const DailyRewardDetailInfo* GetDailyRewardDetailInfo(const std::string& key) const;

 private:
  DailyRewardSetting dailyRewardSetting;
};
