/*
 * Restores the login reward's state on construction, moves on to the next untaken day once the
 * calendar day has changed, and pays out rewards. The state record and today's index lie under
 * separate keys: SetTodayTargetIdx stores the index at once, while flags, count and time wait for
 * SaveData. GetReward marks the day that the index points to, so the index stays put until
 * CheckRenewDailyReward runs again.
 */
#include "core/player/user_daily_reward_loader.h"

#include <algorithm>
#include <optional>

#include "characters/customers/customer_catalogue.h"
#include "characters/experts/expert_catalogue.h"
#include "characters/experts/expert_info.h"
#include "core/player/reward_grants.h"
#include "core/player/user.h"
#include "core/save/save_loader.h"
#include "core/save/stored_records.h"
#include "core/text/number_loader.h"
#include "core/time/saved_time.h"
#include "core/time/time_mgr.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"
#include "progression/daily_reward/daily_reward_catalogue.h"
#include "progression/unlocks/unlock_mgr.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr const char* kPlacement = "reward";
constexpr const char* kItemId = "daily_reward";

// The lowest gap wins, even when a later day is taken: true, false, true, false, false gives 1.
// Empty means that all days are taken.
std::optional<int> FirstUntakenDay(const UserDailyRewardState& state) {
  for (int day = 0; day < UserDailyRewardState::kDays; ++day) {
    if (!state.rewardedStates[day]) return day;
  }
  return std::nullopt;
}

// AddExpert by key gives no rewards itself, so they are granted here, under this reward's own
// labels. An unknown key stops before anything has changed.
void GrantExpert(const std::string& key) {
  const ExpertData* expert = ExpertLoader::Instance().GetExpertData(key);
  if (!expert) return;
  UserExpertLoader& experts = UserExpertLoader::Instance();
  experts.AddExpert(key);
  ExpertInfo info;
  info.SetData(expert);
  experts.SetUp(info);
  GrantRewards(expert->rewardDatas, kPlacement, kItemId, true);
}

void Grant(const DailyRewardData& reward) {
  const std::string& value = reward.rewardValue;
  switch (reward.rewardType) {
    case RewardType::gold:
    case RewardType::gold_max_menu: {
      // The stored value is a multiplier of the menu price, not a sum: 20 with a top price of 150
      // pays 3000 gold.
      const int amount = SaturatingMul(NumberLoader::IntParse(value),
                                       UserMenuLoader::Instance().GetMaxPriceMenu());
      User::Instance().AddGold(amount, kPlacement, kItemId);
      FlyWealthFromCenter(WealthType::gold, amount);
      break;
    }
    case RewardType::crystal: {
      const int amount = NumberLoader::IntParse(value);
      User::Instance().AddCrystal(amount, kPlacement, kItemId);
      FlyWealthFromCenter(WealthType::crystal, amount);
      break;
    }
    case RewardType::customer:
      UserCustomerLoader::Instance().AddCustomer(value, true, true);
      AnnounceUnlock(CustomerLoader::Instance().GetCustomerData(value));
      break;
    case RewardType::expert: GrantExpert(value); break;
    case RewardType::all_ingredient:
      UserIngredientLoader::Instance().AddAllOfCategory(value);
      break;
    default: break;
  }
}

}  // namespace

void UserDailyRewardState::Init() {
  clearCount = 0;
  lastCheckTimeStr = TimeMgr::Instance().GetCurTimeToString();
  rewardedStates.fill(false);
}

UserDailyRewardLoader::UserDailyRewardLoader() {
  LoadData();
  const std::optional<DateTime> lastCheck = ReadSavedTime(Format("{0}.lastCheckTimeStr", kStateKey),
                                                          userDailyRewardState.lastCheckTimeStr);
  if (TimeMgr::Instance().CheckNextDay(lastCheck)) {
    userDailyRewardState.lastCheckTimeStr = TimeMgr::Instance().GetCurTimeToString();
    CheckRenewDailyReward();
  }
  SaveData();
}

void UserDailyRewardLoader::LoadData() {
  UserDailyRewardState& state = userDailyRewardState;
  // A fresh state is what LoadRecord is handed to start from, so the previous contents cannot leak
  // into the loaded ones.
  state.Init();
  state = LoadRecord(kStateKey, state);

  todayTargetIdx = SaveLoader::Instance().GetInt(kTodayTargetKey);
  // GetReward indexes the array with this number unchecked, so it is repaired here and stored
  // again. A stored 7 with days 0 and 1 taken becomes 2; with all days taken it becomes 0.
  if (todayTargetIdx < 0 || todayTargetIdx >= UserDailyRewardState::kDays) {
    const int firstUntaken = FirstUntakenDay(state).value_or(0);
    ReportOutOfRange(kTodayTargetKey, todayTargetIdx, firstUntaken);
    SetTodayTargetIdx(firstUntaken);
  }
}

void UserDailyRewardLoader::CheckRenewDailyReward() {
  UserDailyRewardState& state = userDailyRewardState;
  // Days missed are not skipped: with 0 and 1 taken, the index is 2 however long the player was
  // away. With all five taken, clearCount goes from 3 to 4, the flags clear and the index is 0.
  // Apart from the index nothing is saved here, so the caller has to follow with SaveData, as the
  // constructor does.
  const std::optional<int> day = FirstUntakenDay(state);
  if (!day) {
    state.clearCount = SaturatingAdd(state.clearCount, 1);
    state.rewardedStates.fill(false);
  }
  SetTodayTargetIdx(day.value_or(0));
}

void UserDailyRewardLoader::SetTodayTargetIdx(int index) {
  todayTargetIdx = index;
  SaveLoader::Instance().SetInt(kTodayTargetKey, index);
}

void UserDailyRewardLoader::GetReward(const DailyRewardData& dRData) {
  userDailyRewardState.rewardedStates[todayTargetIdx] = true;
  Grant(dRData);
  SaveData();
}

void UserDailyRewardLoader::SaveData() { SaveRecord(kStateKey, userDailyRewardState); }
