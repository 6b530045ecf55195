// Takes what the game offers: the login gift, quest rewards and achievements.

#include <algorithm>

#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_daily_reward_loader.h"
#include "engine/scene/node.h"
#include "playtest/autoplay/player.h"
#include "progression/daily_reward/daily_reward_mgr.h"
#include "progression/quests/main_quest_btn_panel.h"
#include "progression/quests/quest_mgr.h"
#include "progression/quests/quest_row.h"
#include "progression/quests/quest_window.h"

namespace playtest {
namespace {

constexpr double kQuestVisitSec = 30;
constexpr double kSettleSec = 0.3;

const Habit kTakeLoginGift("take the login gift", Priority::answer, [](Player& player) {
  // With today's gift taken this habit gives false, which leaves the window to the habits that
  // close windows.
  if (!DailyRewardMgr::Instance()->dailyRewardCanvas->IsShown()) return false;
  const UserDailyRewardLoader& login = UserDailyRewardLoader::Instance();
  // The index counts from 0 and the buttons from 1, so index 0 taps Day1/DayBtn.
  const int today = login.GetTodayTargetIdx();
  return !login.GetUserDailyRewardState().rewardedStates[today] &&
         player.Tap(fmt::format("Day{}/DayBtn", today + 1));
});

const Habit kClearMainQuest("clear the main quest", Priority::errand, [](Player& player) {
  // Claiming takes two taps: this button first, then the one in the quest's window, which gets a
  // moment to appear.
  const Node& claim = *QuestMgr::Instance()->mainQuestBtnPanel->clearBtnObj;
  return claim.IsShown() && player.Tap(claim) &&
         player.TapSoon("MainQuestCanvas/Window/Body/ClearBtn");
});

// The bonus for clearing the whole day counts only while it is earned and not yet taken.
bool HasRewardsWaiting() {
  const UserDailyQuestLoader& today = UserDailyQuestLoader::Instance();
  return std::ranges::any_of(today.GetUserDailyQuestStates(),
                             &UserDailyQuestState::CheckAbleToClear) ||
         std::ranges::any_of(UserAchievementLoader::Instance().GetUserAchievementStates(),
                             &UserAchievementState::CheckAbleToClear) ||
         (today.CheckAllClear() && !today.CheckAllClearReward());
}

/// Whatever is out of view sorts to the top for the next visit.
void ClaimWhatShows(Player& player) {
  const Node& window = QuestMgr::Instance()->questCanvas->GetNode();
  // A button that is ready but cannot be tapped gives false, so the search goes on to the next
  // one.
  const auto claim = [&player](const QuestClearBtn* button) {
    return button->ableToClear && player.Tap(button->GetNode());
  };
  // The search stops at the first tap that lands, and the buttons are looked up anew after a
  // pause, since a claim may change the list. Three claims within reach take three passes, and a
  // fourth that taps nothing ends the loop.
  do {
    player.Wait(kSettleSec);
  } while (std::ranges::any_of(window.FindAllInChildren<QuestClearBtn>(), claim));
}

const Habit kClaimQuests("claim daily quests and achievements", Priority::errand,
                         [](Player& player) {
                           // Asking for the turn first limits the scan of all rewards to once in
                           // 30 seconds; a scan that finds nothing uses up the turn as well.
                           if (!player.Every(kQuestVisitSec, "quests") || !HasRewardsWaiting())
                             return false;
                           if (!player.Tap("QuestBtn")) return false;
                           ClaimWhatShows(player);
                           if (player.Tap("AchievementTab")) ClaimWhatShows(player);
                           return true;
                         });

}  // namespace
}  // namespace playtest
