/*
 * Runs a drop from its fall to its payout. Spawn resets the drop and starts the fall, Land ends
 * it, and PickWealth hides the drop and lets the subclass pay through Collect. The player's
 * balance changes at once in Collect, while the counter on the bar follows later if an icon flies
 * there.
 */
#include "world/wealth/wealth.h"

#include "core/player/user.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/base/saturate.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"
#include "progression/quests/quest_mission_type.h"
#include "world/benefits/benefit_state.h"
#include "world/facilities/facility_mgr.h"
#include "world/wealth/wealth_counters.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr const char* kPlacement = "ingame";
constexpr const char* kItemId = "revenue";

}  // namespace

void Wealth::ActiveWealth(bool active) {
  // Taken in mid-air, it must not land later and collect itself.
  if (!active) KillTweens(GetNode());
  SetActive(active);
}

void Wealth::Spawn(Vec2 start, Vec2 landing, int v) {
  ActiveWealth(true);
  moving = true;
  // A drop is used again after it was picked up, so the flags of its last time must be cleared.
  isAutoPick = false;
  value = v;
  anim->SetTrigger("drop");
  GetNode().SetPosition(start);
  TweenMove(GetNode(), landing, kFallSec).OnComplete([this] { Land(); });
}

void Wealth::Land() {
  // Must come before the automatic pick, because PickWealth refuses a moving drop.
  moving = false;
  if (!CurrentBenefits().autoGoldPick()) return;
  isAutoPick = true;
  WealthMgr::Instance()->AutoPickUp(*this);
}

bool Wealth::PickWealth() {
  if (moving || !IsActive()) return false;
  // Hidden before it pays, so a second pick of the same drop fails the check above and cannot pay
  // twice.
  ActiveWealth(false);
  Collect();
  return true;
}

Vec2 Wealth::ScreenPosition() const { return Camera::MainWorldToScreen() * GetNode().Position(); }

void Wealth::FlyToCounter() const {
  WealthMgr::Instance()->ShowWealthUIEffect(
      wealthType, ScreenPosition(),
      [type = wealthType, worth = value] { AdvanceCounter(type, worth); });
}

// The achievement counts the value before the booster, and the quest counts picks, not gold. Out
// of view the counter just jumps to the total. In view, only gold of the facility being shown gets
// a sound and an icon; gold of the other one moves the counter silently.
void Gold::Collect() {
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::accum_gold, value);
  UserMainQuestLoader::Instance().AddMainQuest(QuestMissionType::pick_gold_count, 1);
  const int gold = SaturatingMul(CurrentBenefits().multiTouchGold(), value);
  User::Instance().AddGold(gold, kPlacement, kItemId);

  if (!WealthMgr::Instance()->IsFloorInView()) {
    RefreshCounter(wealthType);
  } else if (facilitType == FacilityMgr::Instance()->curFacilityType) {
    PlaySound(SoundEffectName::pick_wealth);
    FlyToCounter();
  } else {
    AdvanceCounter(wealthType, value);
  }
}

void Crystal::Collect() {
  PlaySound(SoundEffectName::pick_wealth);
  User::Instance().AddCrystal(value, kPlacement, kItemId);
  WealthMgr::Instance()->IsFloorInView() ? FlyToCounter() : RefreshCounter(wealthType);
}

void Follow::Collect() {
  PlaySound(SoundEffectName::pick_wealth);
  User::Instance().AddFollow(value);
  WealthMgr::Instance()->IsFloorInView() ? FlyToCounter() : RefreshCounter(wealthType);
}
