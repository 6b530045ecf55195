/*
 * Reads the reward icons from their settings once, when the singleton is built, and finds them by
 * kind from then on.
 */
#include "progression/rewards/reward_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/table.h"

void RewardSetting::LoadData() {
  rewardInfos = TableRow::Open("Setting/RewardSetting").Rows<RewardInfo>("rewardInfos");
}

RewardLoader::RewardLoader() { rewardSetting.LoadData(); }

const RewardInfo* RewardLoader::GetRewardInfo(RewardType type) const {
  return FindRow(rewardSetting.rewardInfos, &RewardInfo::rewardType, type);
}
