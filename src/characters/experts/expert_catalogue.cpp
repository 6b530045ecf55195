/*
 * Loads the experts with their art, indexes them by key, and works out what each level-up costs in
 * gold and skill points. Both formulas count the levels gained since level 1, calculate in doubles
 * and truncate only at the end.
 */
#include "characters/experts/expert_catalogue.h"

#include "characters/figure_art.h"
#include "core/tables/table.h"
#include "engine/base/saturate.h"

namespace {

/// A double, in which the formulas below are exact for 32-bit results and cannot overflow.
double LevelsGained(int lv) { return std::max(lv - 1.0, 0.0); }

}  // namespace

const ExpertAnim* ExpertData::GetAnim(ExpertAnimType type) const {
  return FindRow(expertAnims, &ExpertAnim::animType, type);
}

int ExpertData::GetUpgradePrice(int lv) const {
  const double gained = LevelsGained(lv);
  // With 100, 50 and 10 in the three price fields, levels 1 to 4 cost 100, 150, 220 and 310. For
  // level 3, two levels are gained: (50 + 10 * 1) * 2 = 120 on top of 100.
  return TruncateToInt(initUpgradePrice +
                       (increasedUpgradePrice + addIncreasedUpgradePrice * (gained - 1)) * gained);
}

int ExpertData::GetUpgradeSkillfulCount(int lv) const {
  const double gained = LevelsGained(lv);
  // Each step is larger than the last by `addUpgradeSkillful`, and the halved product sums those
  // increases. With 10, 5 and 2, levels 1 to 4 need 10, 15, 22 and 31, in steps of 5, 7 and 9.
  return TruncateToInt(initUpgradeSkillful + upgradeSkillful * gained +
                       addUpgradeSkillful * gained * (gained - 1) / 2);
}

void ExpertSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/ExpertSetting");
  expertDatas =
      ReadTable<ExpertData>("Json/ExpertData", [&](const TableRow& row, ExpertData& data) {
        // `GetExpertData` finds an expert by this key alone, so it must not occur twice.
        row.RequireUnique("key");
        data.rewardDatas = ReadRewardColumns(row, "rewerdTypes", "rewerdValues");
        data.unlockConditionData = ReadConditionColumns(row);
        // Needs `data.key` to be filled already, as it selects the expert's pictures in the
        // setting.
        const FigureArt art(setting, data.key);
        data.thum = art.Thum();
        data.expertAnims = art.Animations<ExpertAnim>("expertAnims");
      });
  expertTypeInfos = setting.Rows<ExpertTypeInfo>("expertTypeInfos");
  acquisitionInfos = setting.Rows<ManagerAcquisitionInfo>("acquisitionInfos");
}

ExpertLoader::ExpertLoader() {
  // Has to precede `InitSetting`, which would otherwise index an empty list and leave every key
  // unknown.
  expertSetting.LoadData();
  expertSetting.InitSetting();
}

const ExpertData* ExpertLoader::GetExpertData(const std::string& key) const {
  return expertSetting.expertDic.Find(key);
}

const ExpertTypeInfo* ExpertLoader::GetExpertTypeInfo(ExpertType type) const {
  return FindRow(expertSetting.expertTypeInfos, &ExpertTypeInfo::expertType, type);
}

const ManagerAcquisitionInfo* ExpertLoader::GetAcquisitionInfo(AcquisitionType type) const {
  return FindRow(expertSetting.acquisitionInfos, &ManagerAcquisitionInfo::acquisitionType, type);
}
