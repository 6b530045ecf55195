#pragma once

#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/unlocks/unlock_condition.h"

/// The icon of one kind of condition.
struct UnlockConditionInfo {
  UnlockConditionType unlockConditionType{};
  Sprite thum;
  RECORD_FIELDS(unlockConditionType, thum);
};

/// What `UnlockConditionLoader` reads from "Setting/UnlockConditionSetting".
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
