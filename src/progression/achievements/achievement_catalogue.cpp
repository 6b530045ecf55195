/*
 * Loads the achievement tables and works out what each achievement asks next, from its claim
 * count, and what it pays. The value and reward rows are read first, because each achievement row
 * is checked against them by mission type. Targets are computed in 64 bits, and the 32-bit figure
 * for display is derived from that result.
 */
#include "progression/achievements/achievement_catalogue.h"

#include <algorithm>

#include "core/player/user_achievement_loader.h"
#include "core/player/user_menu_loader.h"
#include "core/tables/lookup.h"
#include "core/tables/table.h"
#include "engine/base/saturate.h"
#include "world/benefits/benefit_state.h"

namespace {

/// Far beyond any 32-bit count, and still exact in a double.
constexpr std::int64_t kUnreachable = std::int64_t{1} << 50;
constexpr double kMultiGrowth = 5;

}  // namespace

std::int64_t AchievementValueInfo::TargetAfter(int clearCount) const {
  // Claim number i (from 0) raises the target by the step, and then the step by `increasedValue`,
  // or by 5 * i times that. These are the sums over all claims.
  const double claims = std::max(clearCount, 0);
  // The sum 0 + 1 + ... up to `claims - 1`. With a start of 10, a step of 5 and an
  // `increasedValue` of 2, three claims give 3 here: the steps are 5, 7 and 9, and the target is
  // 31.
  const double pairs = claims * (claims - 1) / 2;
  // In the same example the multiplied form gives a growth of 5: the steps are 5, 5 and 15, and
  // the target is 35.
  const double growth = isMultiClearCount ? kMultiGrowth * pairs * (claims - 2) / 3 : pairs;
  const double target = initValue + claims * addValue + growth * increasedValue;
  // The clamp comes before the cast, since converting a double outside the 64-bit range is
  // undefined.
  return static_cast<std::int64_t>(std::clamp<double>(target, -kUnreachable, kUnreachable));
}

void AchievementSetting::LoadData() {
  achievementValueInfos = ReadTable<AchievementValueInfo>("Json/AchievementValueInfo");
  achievementRewardInfos = ReadTable<AchievementRewardInfo>("Json/AchievementRewardInfo");
  // Without its target or its pay an achievement could be neither shown nor claimed.
  achievementDatas = ReadTable<AchievementData>(
      "Json/AchievementData", [this](const TableRow& row, AchievementData& data) {
        row.RequireUnique("key");
        // The condition is not among the record's fields, so it is read separately here.
        data.unlockConditionData = ReadConditionColumns(row);
        const QuestMissionType type = data.missionType;
        if (!FindRow(achievementValueInfos, &AchievementValueInfo::missionType, type)) {
          row.Fail("missionType", "has no sound row in Json/AchievementValueInfo");
        } else if (!FindRow(achievementRewardInfos, &AchievementRewardInfo::missionType, type)) {
          row.Fail("missionType", "has no sound row in Json/AchievementRewardInfo");
        }
      });
}

AchievementLoader::AchievementLoader() { achievementSetting.LoadData(); }

const AchievementData* AchievementLoader::GetAchievementData(const std::string& key) const {
  return FindRow(achievementSetting.achievementDatas, &AchievementData::key, key);
}

const AchievementValueInfo* AchievementLoader::GetAchievementValueInfo(
    QuestMissionType type) const {
  return FindRow(achievementSetting.achievementValueInfos, &AchievementValueInfo::missionType,
                 type);
}

const AchievementRewardInfo* AchievementLoader::GetAchievementRewardInfo(
    QuestMissionType type) const {
  return FindRow(achievementSetting.achievementRewardInfos, &AchievementRewardInfo::missionType,
                 type);
}

int AchievementLoader::GetTargetValue(const AchievementData& aData,
                                      const UserAchievementState& state) const {
  return Saturate(GetTargetValue64(aData, state));
}

std::int64_t AchievementLoader::GetTargetValue64(const AchievementData& aData,
                                                 const UserAchievementState& state) const {
  const AchievementValueInfo* rule = GetAchievementValueInfo(aData.missionType);
  // Without a rule the target lies beyond any 32-bit count, so no such count can reach it.
  return rule ? rule->TargetAfter(state.clearCount) : kUnreachable;
}

AchievementRewardData AchievementLoader::GetAchievementRewardData(
    const AchievementData& aData, const UserAchievementState&) const {
  const AchievementRewardInfo* info = GetAchievementRewardInfo(aData.missionType);
  // A missing reward row pays 0 gold.
  if (!info) return {RewardType::gold, "0"};
  int amount = info->multiValue;
  if (info->rewardType == RewardType::gold) {
    const int topPrice = UserMenuLoader::Instance().GetMaxPriceMenu();
    // If the top price with benefits comes to 200, a `multiValue` of 3 pays 600. Other reward
    // types pay `multiValue` as it stands.
    amount = SaturatingMul(amount, CurrentBenefits().GetGoldWithBenefit(topPrice));
  }
  return {info->rewardType, std::to_string(amount)};
}
