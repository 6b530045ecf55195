#include "playtest/autoplay/ad_habits.h"

#include "core/player/user.h"
#include "core/popups/popup_mgr.h"
#include "engine/scene/node.h"
#include "playtest/autoplay/player.h"
#include "playtest/hand.h"

namespace playtest {
namespace {

constexpr double kLongestAdSec = 6;
/// The reward comes a moment after the ad, and the offer stays open until then.
constexpr double kRewardSec = 1;
constexpr double kAdEverySec = 8 * 60;
constexpr double kAskEverySec = 30;

bool QuestWantsAd() {
  const UserMainQuestState* quest = UserMainQuestLoader::Instance().GetUserMainQuestState();
  return quest && quest->missionType == QuestMissionType::show_ad_count &&
         !quest->CheckAbleToClear();
}

// Whoever said yes to an ad sees it through: closing it early would forfeit the reward.
const Habit kWatchAd("ads: watch to the end", Priority::answer, [](Player& player) {
  const auto* tickets = PopupMgr::Instance()->GetBasePopupCanvas(PopupType::ad_ticket);
  if (tickets && tickets->IsShown()) return player.Tap(*tickets->GetNode().Find("YesBtn"));
  if (FindShown("HouseAd").empty() || !player.TapSoon("DoneBtn", kLongestAdSec)) return false;
  player.Wait(kRewardSec);
  return true;
});

const Habit kInviteForQuest("ads: invite, for the quest", Priority::errand, [](Player& player) {
  return QuestWantsAd() && player.Every(kAskEverySec, "quest ad") && player.Tap("AdInviteBtn") &&
         player.TapSoon("YesBtn");
});

}  // namespace

bool AcceptsAd(Player& player) {
  return User::Instance().userData.adTicket > 0 || player.Every(kAdEverySec, "ad");
}

}  // namespace playtest
