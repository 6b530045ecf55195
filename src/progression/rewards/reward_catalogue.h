#pragma once

#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/rewards/reward_data.h"

/// The icon of one kind of reward.
struct RewardInfo {
  RewardType rewardType{};
  Sprite thum;
  RECORD_FIELDS(rewardType, thum);
};

/// What `RewardLoader` reads from "Setting/RewardSetting".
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
