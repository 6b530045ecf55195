/*
 * Finds the next event prize that is still unclaimed and claims it once its condition is met. The
 * search and the opening of the window are shared with other habits through the header.
 */
#include "playtest/autoplay/event_habits.h"

#include "core/player/user_thema_event_loader.h"
#include "kitchen/events/thema_event_catalogue.h"
#include "playtest/autoplay/player.h"

namespace playtest {

const ThemaEventSlotData* NextEventPrize() {
  const ThemaEventLoader& events = ThemaEventLoader::Instance();
  for (const ThemaEventData& event : events.GetThemaEventDatas()) {
    // An event out of season or still locked is skipped whole, so its prizes never hide those of a
    // later event.
    if (!events.CheckEventSeason(event.type) || !event.unlockData.CheckUnlockCondition()) continue;
    for (const ThemaEventSlotData* slot : events.GetThemaEventSlotDatas(event.type)) {
      if (!UserThemaEventLoader::Instance().GetUserThemaEventSlot(slot->key).rewarded) return slot;
    }
  }
  return nullptr;
}

bool OpenEventOf(Player& player, const ThemaEventSlotData& prize) {
  return player.Tap(NameOf(prize.type) + "_btn");
}

namespace {

constexpr double kLookEverySec = 5;

// The window opens with the next prize on top.
const Habit kClaimPrizes("claim event prizes", Priority::errand, [](Player& player) {
  // Asked first, so the events are searched at most once in five seconds.
  if (!player.Every(kLookEverySec, "event prizes")) return false;
  const ThemaEventSlotData* prize = NextEventPrize();
  // Opening the window is an action, so it comes after the checks.
  if (!prize || !prize->CheckAbleToGetReward() || !OpenEventOf(player, *prize)) return false;
  player.TapSoon(prize->slotType == EventSlotType::reward ? "Slot/Reward/ClaimBtn"
                                                          : "Slot/Product/ClaimBtn");
  return true;
});

}  // namespace
}  // namespace playtest
