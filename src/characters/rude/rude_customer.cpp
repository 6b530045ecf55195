/*
 * Takes a rude customer through a visit and tells its behaviour, looks and touch bar at each turn.
 * `InitCustomer` has to run before the first `Spawn`, which resets the state and sends it to the
 * entrance. From there the behaviour is in charge until `Leave` or the last tap. A kick goes to
 * the behaviour first, which brings about `Leave`; that leads to the door and to `Leaved`, where
 * the manager takes over.
 */
#include "characters/rude/rude_customer.h"

#include "characters/rude/rude_customer_anim_mgr.h"
#include "characters/rude/rude_customer_behaviour.h"
#include "characters/rude/rude_customer_canvases.h"
#include "characters/rude/rude_customer_mgr.h"
#include "characters/walker.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "progression/quests/quest_mgr.h"
#include "progression/quests/quest_mission_type.h"
#include "world/facilities/facility_place.h"

void RudeCustomer::InitCustomer() {
  animMgr->InitMgr(*rudeCustomerData);
  rudeCustomerBehaviour->Init(*this);
  rudeCustomerStateCanvas->InitCanvas(*this);
}

void RudeCustomer::Spawn(FacilityType fType, Vec2 position) {
  ActiveCustomer(true);
  curFacilitType = fType;
  entered = leaving = kicked = false;
  GetNode().SetPosition(position);
  animMgr->Spawn();
  // A glutton stopped while it hurries to a plate still has its speed of 2.
  moveMgr->multiMoveSpeed = 1;
  rudeCustomerBehaviour->Spawn();
  rudeCustomerStateCanvas->Spawn();
  MoveTo(PlacePosition(FacilityPlaceType::entrance), [this] { EnterFacility(); });
}

void RudeCustomer::EnterFacility() {
  entered = true;
  animMgr->EnterFacility();
  rudeCustomerBehaviour->EnterFacility();
}

void RudeCustomer::MoveTo(Vec2 target, Action onArrival) {
  // The walker keeps the distance it was last given, so an ordinary walk has to set the usual one
  // again after a glutton's long reach.
  MoveTo(target, Walker::kUsualWayPointDistance, std::move(onArrival));
}

void RudeCustomer::MoveTo(Vec2 target, float wayPointDistance, Action onArrival) {
  animMgr->PlayAnim(RudeCustomerAnimType::walk);
  animMgr->FaceTowards(target);
  moveMgr->nextWayPointDistance = wayPointDistance;
  moveMgr->MoveTo(target, std::move(onArrival));
}

void RudeCustomer::StopMove() { moveMgr->StopMove(); }

void RudeCustomer::SetDirection(CharDirection direction) { animMgr->SetDirection(direction); }

void RudeCustomer::Touched() {
  if (kicked || !entered) return;
  // The last tap runs all of `KickOut` within this call, so the wince below comes after it.
  rudeCustomerStateCanvas->Touched();
  animMgr->Touched();
}

void RudeCustomer::KickOut() {
  if (kicked) return;
  // Set before anything else, so the quests count one kick a visit. A kick on the way out counts
  // as well, though the behaviour may then ignore it.
  kicked = true;
  PlaySound(SoundEffectName::remove_rude);
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::kick_out_rude_count, 1);
  UserDailyQuestLoader::Instance().AddDailyQuest(QuestMissionType::kick_out_rude_count, 1);
  RefreshQuests();
  rudeCustomerBehaviour->KickOut();
  rudeCustomerStateCanvas->KickOut();
}

void RudeCustomer::Leave() {
  // Both the end of the mischief and the end of the sulking call this, and a second call must not
  // start the walk out again.
  if (leaving) return;
  leaving = true;
  // Comes before the walk, so a behaviour can stop its routines before they send the customer
  // elsewhere.
  rudeCustomerBehaviour->Leave();
  WalkOut();
}

void RudeCustomer::WalkOut() {
  const Vec2 door = PlacePosition(FacilityPlaceType::entrance);
  // Can start this early because the fade waits until the customer is within 0.9 of the door.
  animMgr->FadeOutAt(door);
  MoveTo(door, [this] { Leaved(); });
}

void RudeCustomer::Leaved() {
  // The behaviour goes first, while what it counted in this visit still stands.
  rudeCustomerBehaviour->Leaved();
  RudeCustomerMgr::Instance()->LeaveRudeCustomer(*this);
}

// Does not walk out, so the behaviour itself has to see that `Leaved` is reached, or the visit
// does not end.
void RudeDisappearCustomer::Leave() {
  if (leaving) return;
  leaving = true;
  rudeCustomerBehaviour->Leave();
}
