/*
 * Reads the player levels from their table as the loader is constructed, and finds one by its
 * number.
 */
#include "progression/levels/lv_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/table.h"

void LvSetting::LoadData() {
  lvInfos = ReadTable<LvInfo>("Json/LvInfoData", [](const TableRow& row, LvInfo& info) {
    info.rewardDatas = ReadRewardColumns(row);
  });
}

LvLoader::LvLoader() { lvSetting.LoadData(); }

// Callers take null to mean that the level has no row, as happens past the last one.
const LvInfo* LvLoader::GetLvInfo(int lv) const {
  return FindRow(lvSetting.lvInfos, &LvInfo::lv, lv);
}
