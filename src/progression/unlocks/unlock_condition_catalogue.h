#pragma once

#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/unlocks/unlock_condition.h"

struct UnlockConditionInfo {
  UnlockConditionType unlockConditionType{};
  Sprite thum;
  RECORD_FIELDS(unlockConditionType, thum);
};

struct UnlockConditionSetting {
  std::vector<UnlockConditionInfo> unlockConditionInfos;

  void LoadData();
};

/// The icons that locked things show for their condition.
class UnlockConditionLoader : public Singleton<UnlockConditionLoader> {
 public:
  UnlockConditionLoader();

  const UnlockConditionInfo* GetUnlockConditionInfo(UnlockConditionType type) const;

 private:
  UnlockConditionSetting unlockConditionSetting;
};
