#pragma once

#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/rewards/reward_data.h"

struct RewardInfo {
  RewardType rewardType{};
  Sprite thum;
  RECORD_FIELDS(rewardType, thum);
};

struct RewardSetting {
  std::vector<RewardInfo> rewardInfos;

  void LoadData();
};

/// The icons of those rewards that have no picture of their own, such as gold.
class RewardLoader : public Singleton<RewardLoader> {
 public:
  RewardLoader();

  const RewardInfo* GetRewardInfo(RewardType type) const;

 private:
  RewardSetting rewardSetting;
};
