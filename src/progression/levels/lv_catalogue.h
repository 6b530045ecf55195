#pragma once

#include <vector>

#include "engine/base/record.h"
#include "engine/scene/singleton.h"
#include "progression/rewards/reward_data.h"

/// One player level: the follow total that reaches it, and what it gives.
struct LvInfo {
  int lv = 0;
  int follow = 0;
  std::vector<RewardData> rewardDatas;
  RECORD_FIELDS(lv, follow);
};

/// What `LvLoader` reads from "Json/LvInfoData".
struct LvSetting {
  std::vector<LvInfo> lvInfos;

  void LoadData();
};

/// The table of player levels, in rising order.
class LvLoader : public Singleton<LvLoader> {
 public:
  LvLoader();

  const LvInfo* GetLvInfo(int lv) const;
  const std::vector<LvInfo>& GetLvInfos() const { return lvSetting.lvInfos; }

 private:
  LvSetting lvSetting;
};
