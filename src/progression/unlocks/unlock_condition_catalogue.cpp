/*
 * Reads the table of condition icons once, when the loader is constructed, and answers lookups by
 * kind from that list.
 */
#include "progression/unlocks/unlock_condition_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/table.h"

void UnlockConditionSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/UnlockConditionSetting");
  unlockConditionInfos = setting.Rows<UnlockConditionInfo>("unlockConditionInfos");
}

UnlockConditionLoader::UnlockConditionLoader() { unlockConditionSetting.LoadData(); }

const UnlockConditionInfo* UnlockConditionLoader::GetUnlockConditionInfo(
    UnlockConditionType type) const {
  // A kind may have no row, so callers test the pointer before they use it.
  return FindRow(unlockConditionSetting.unlockConditionInfos,
                 &UnlockConditionInfo::unlockConditionType, type);
}
