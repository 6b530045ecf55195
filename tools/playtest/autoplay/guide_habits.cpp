// Makes the purchase that the main quest asks for, once the HUD offers the way there.

#include "engine/scene/node.h"
#include "playtest/autoplay/furniture_habits.h"
#include "playtest/autoplay/player.h"
#include "playtest/autoplay/purse.h"
#include "progression/quests/main_quest_btn_panel.h"
#include "progression/quests/main_quest_catalogue.h"
#include "progression/quests/quest_mgr.h"
#include "shop/interiors/interior_catalogue.h"

namespace playtest {
namespace {

constexpr double kRetrySec = 10;
constexpr double kArrivalSec = 1.5;

// Returns false without a tap if the quest names no known offer or the offer is still locked.
// Bakery pieces are reached through the guide's button, others by the ordinary trip through the
// shop.
bool BuyQuestFurniture(Player& player, const Node& goTo, const MainQuestData& quest) {
  const auto* offer = InteriorLoader::Instance().GetInteriorProductData(quest.missionValue);
  if (!offer || !offer->unlockConditionData.CheckUnlockCondition()) return false;
  // No guide leads into the garden.
  if (offer->facilityType != FacilityType::bakery) return BuyFurniture(player, *offer);
  if (!player.Tap(goTo)) return false;
  // The guide needs time to arrive at the shop; before that ScrollTo would find no such offer and
  // do nothing.
  player.Wait(kArrivalSec);
  const std::string buy = "Offer_" + offer->interiorKey + "/BuyBtn";
  player.ScrollTo(buy);
  return player.Tap(buy) && player.TapSoon("YesBtn");
}

const Habit kFollowGuide("follow the quest's guide", Priority::errand, [](Player& player) {
  const Node& goTo = *QuestMgr::Instance()->mainQuestBtnPanel->goToBtnObj;
  // The ten seconds are used up only while the button shows, but then also when the purchase
  // fails, which keeps a failing one from being repeated at once.
  if (!goTo.IsShown() || !player.Every(kRetrySec, "guide")) return false;
  // Relies on there being a current quest whenever the guide's button is shown.
  const MainQuestData& quest = *CurrentQuest();
  if (quest.missionType == QuestMissionType::purchase_interior) {
    return BuyQuestFurniture(player, goTo, quest);
  }
  // Quests of other types end here with false, so the player goes on to the next habit.
  return quest.missionType == QuestMissionType::purchase_expert && player.Tap(goTo) &&
         player.TapSoon("HireBtn") && player.TapSoon("YesBtn");
});

}  // namespace
}  // namespace playtest
