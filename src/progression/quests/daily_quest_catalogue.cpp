/*
 * Loads the daily quests and the tiers of gold rewards, and works out what a quest pays. The
 * chosen tier is state shared between calls: UpdateDailyQuestRewardInfo sets it from the follow
 * total, and SetDailyQuestRewardData multiplies by it.
 */
#include "progression/quests/daily_quest_catalogue.h"

#include "core/player/user.h"
#include "core/player/user_menu_loader.h"
#include "core/tables/lookup.h"
#include "core/tables/table.h"
#include "engine/base/saturate.h"

void DailyQuestSetting::LoadData() {
  dailyQuestDatas = ReadTable<DailyQuestData>(
      "Json/DailyQuestData", [](const TableRow& row, DailyQuestData& quest) {
        // Quests are looked up by key, so two rows with the same key could not be told apart.
        row.RequireUnique("key");
        quest.rewardData = row.As<RewardData>();
        quest.unlockConditionData = ReadConditionColumns(row);
      });
  dailyQuestRewardInfos = ReadTable<DailyQuestRewardInfo>("Json/DailyQuestRewardInfo");
}

DailyQuestLoader::DailyQuestLoader() {
  dailyQuestSetting.LoadData();
  const auto& tiers = dailyQuestSetting.dailyQuestRewardInfos;
  // Starting from the first tier gives gold rewards a multiplier even before the first update.
  // With an empty table the multiplier stays 0.
  if (!tiers.empty()) curRewardInfo = tiers.front();
}

const DailyQuestData* DailyQuestLoader::GetDailyQuestData(const std::string& key) const {
  return FindRow(dailyQuestSetting.dailyQuestDatas, &DailyQuestData::key, key);
}

void DailyQuestLoader::UpdateDailyQuestRewardInfo() {
  const auto& tiers = dailyQuestSetting.dailyQuestRewardInfos;
  const int follow = User::Instance().GetFollow();
  // The last tier that fits wins, so the table must rise by follow. With tiers at 0, 100 and 500,
  // a total of 250 ends on the one at 100. The first tier is taken unconditionally, which covers a
  // player below its threshold.
  for (const DailyQuestRewardInfo& tier : tiers) {
    if (&tier == &tiers.front() || tier.follow <= follow) curRewardInfo = tier;
  }
}

void DailyQuestLoader::SetDailyQuestRewardData(const DailyQuestData& dqData,
                                               DailyQuestRewardData& rData) const {
  rData = dqData.rewardData;
  if (rData.rewardType != RewardType::gold) return;
  const auto topPrice = static_cast<float>(UserMenuLoader::Instance().GetMaxPriceMenu());
  // The fraction is cut off: a multiplier of 1.5 and a top price of 25 give 37.
  rData.rewardValue = std::to_string(TruncateToInt(curRewardInfo.multi_gold * topPrice));
}
