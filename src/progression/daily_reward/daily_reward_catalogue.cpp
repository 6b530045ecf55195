/*
 * Loads two sets of reward days and their descriptions from one settings table, and picks the set
 * by the player's clear count.
 */
#include "progression/daily_reward/daily_reward_catalogue.h"

#include "core/player/user_daily_reward_loader.h"
#include "core/tables/lookup.h"
#include "core/tables/table.h"

namespace {

void ReadDay(const TableRow& row, DailyRewardData& day) {
  // The key is not among the record's fields and a row may omit it, so it is read here.
  day.detailInfoKey = row.GetOptional<std::string>("detailInfoKey");
}

}  // namespace

std::string DailyRewardData::GetValueText() const {
  switch (rewardType) {
    // The claim pays plain gold as a multiple of the top price too.
    case RewardType::gold:
      // A gold row with the value 3 therefore gets the same text as a gold_max_menu row with 3.
      return RewardData{RewardType::gold_max_menu, rewardValue}.GetValueString();
    case RewardType::gold_max_menu:
    case RewardType::crystal:
    case RewardType::all_ingredient: return RewardData{rewardType, rewardValue}.GetValueString();
    // The panel hides its value label when this text is empty.
    default: return "";
  }
}

void DailyRewardSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/DailyRewardSetting");
  defaultDailyRewardDatas = setting.Rows<DailyRewardData>("defaultDailyRewardDatas", ReadDay);
  resetDailyRewardDatas = setting.Rows<DailyRewardData>("resetDailyRewardDatas", ReadDay);
  dailyRewardDetailInfos = setting.Rows<DailyRewardDetailInfo>("dailyRewardDetailInfos");
}

DailyRewardLoader::DailyRewardLoader() { dailyRewardSetting.LoadData(); }

const std::vector<DailyRewardData>& DailyRewardLoader::GetDailyRewardDatas() const {
  // A clear count of 0 selects the first cycle's days; from 1 on, the reset days apply.
  const bool firstCycle =
      UserDailyRewardLoader::Instance().GetUserDailyRewardState().clearCount <= 0;
  return firstCycle ? dailyRewardSetting.defaultDailyRewardDatas
                    : dailyRewardSetting.resetDailyRewardDatas;
}

const DailyRewardDetailInfo* DailyRewardLoader::GetDailyRewardDetailInfo(
    const std::string& key) const {
  // The result is null when no row has the key, so callers must check it.
  return FindRow(dailyRewardSetting.dailyRewardDetailInfos, &DailyRewardDetailInfo::key, key);
}
