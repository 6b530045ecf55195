/*
 * Runs skills that charge in ticks of five seconds and fire once the cool time is reached. `Spawn`
 * restores the saved count and starts the loop that calls `Tick`; a full count leads to
 * `ExecuteEffect`, which starts the `ProcessEffect` of the skill at hand. The flag `effecting`
 * holds the loop still meanwhile, and pairs each `AddBonus(1)` with one `AddBonus(-1)`. The
 * bonuses live in benefit state shared with the rest of the game, so that pairing has to hold
 * however a skill ends.
 */
#include "characters/experts/cycle_behaviours.h"

#include "characters/experts/expert_mgr.h"
#include "characters/experts/expert_skills.h"
#include "characters/rude/rude_customer.h"
#include "characters/rude/rude_customer_mgr.h"
#include "core/save/save_loader.h"
#include "engine/base/log.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/areas/area_mgr.h"
#include "world/benefits/benefit_mgr.h"
#include "world/invites/invite_mgr.h"

namespace {

constexpr float kTickSec = 5;
constexpr float kInviteGapSec = 1;
constexpr float kGuardLookSec = 1;

}  // namespace

void CycleExpertBehaviour::Spawn() {
  // Stopping the routines also stops a running effect before it reaches its own `EndEffect`, so
  // the next line takes the bonus back in its stead. Without both, a second `Spawn` would leave
  // two loops or a lasting bonus.
  StopAllRoutines();
  EndEffect();
  // A count past the cool time is sound: the next tick fires the skill.
  waitTime = SaveLoader::Instance().GetFloat(waitTimeIdx, 0, {.least = 0});
  StartRoutine(ProcessCoolDown());
}

void CycleExpertBehaviour::Release() {
  StopAllRoutines();
  EndEffect();
  // The emptied count is saved too, so an expert who is set up again starts charging from nothing.
  waitTime = 0;
  SaveWait();
}

Routine CycleExpertBehaviour::ProcessCoolDown() {
  coolTimeCanvas->SetProgress(waitTime, CoolTime());
  while (true) {
    co_await NextFrame();
    while (effecting) co_await NextFrame();
    co_await Seconds(kTickSec);
    // Only the moment at the end of the five seconds is tested. A tick that falls in the puzzle or
    // a tutorial is dropped whole, not made up for later.
    if (AreaMgr::Instance()->curAreaType != AreaType::match_game && !IsTutorialing()) Tick();
  }
}

void CycleExpertBehaviour::Tick() {
  // Cool times round up to whole ticks: one of 12 seconds fires at the third tick, with the count
  // at 15, and the 3 left over are not carried on.
  waitTime += kTickSec;
  SaveWait();
  if (waitTime < CoolTime()) return coolTimeCanvas->SetProgress(waitTime, CoolTime());
  ExecuteEffect();
  // A skill that opts out keeps its full count in the save until the next tick, so a `Spawn`
  // before then fires it again at the first tick.
  if (SavesAfterFiring()) SaveWait();
}

void CycleExpertBehaviour::SaveWait() const {
  SaveLoader::Instance().SetFloat(waitTimeIdx, waitTime);
}

void CycleExpertBehaviour::ExecuteEffect() {
  // Returns before the count is emptied, so a hidden expert stays charged and tries again at the
  // next tick.
  if (!IsShown()) return;
  // A tutorial may fire a skill that is working already: it starts afresh.
  effectCor.Stop();
  // Takes the old bonus off before a new one goes on, so a restart leaves one bonus and not two.
  EndEffect();

  waitTime = 0;
  coolTimeCanvas->SetProgress(0, 1);
  // Flag and bonus are in place before the routine starts, so even an effect that ends at once has
  // something for `EndEffect` to undo.
  effecting = true;
  ShowWorking(true);
  AddBonus(1);
  effectCor = StartRoutine(ProcessEffect());
}

void CycleExpertBehaviour::EndEffect() {
  // Swapping the flag out makes repeated calls harmless: the second finds false and leaves the
  // bonus alone.
  if (std::exchange(effecting, false)) AddBonus(-1);
  ShowWorking(false);
}

void CycleExpertBehaviour::ShowWorking(bool working) {
  activeEffect->ActiveEffect(working);
  coolTimeCanvas->ActiveCanvas(!working);
  expert->animMgr->PlayAnim(working ? ExpertAnimTrigger::active : ExpertAnimTrigger::idle);
}

void CycleExpertBehaviour::Announce() {
  AddSkillPoint();
  ExpertMgr::Instance()->AddEffectNotice(*expert->expertInfo);
}

float MarketerExpertBehaviour::CoolTime() const {
  return static_cast<float>(InfoAs<MarketerExpertInfo>().GetCoolTime(Level()));
}

Routine MarketerExpertBehaviour::ProcessEffect() {
  Announce();
  co_await Seconds(static_cast<float>(InfoAs<MarketerExpertInfo>().GetDuration(Level())));
  EndEffect();
}

void MarketerExpertBehaviour::AddBonus(int share) {
  // Added rather than assigned, so 1 and then -1 bring back the old value and leave other
  // contributions intact.
  BenefitMgr::Instance()->benefitState.expertMultiInviteValue += static_cast<float>(share);
  InviteMgr::Instance()->UpdateGame();
}

float WaiterExpertBehaviour::CoolTime() const {
  return InfoAs<WaiterExpertInfo>().GetCoolTime(Level());
}

Routine WaiterExpertBehaviour::ProcessEffect() {
  Announce();
  co_await Seconds(InfoAs<WaiterExpertInfo>().GetDuration(Level()));
  EndEffect();
}

void WaiterExpertBehaviour::AddBonus(int share) {
  BenefitMgr::Instance()->benefitState.expertMultiAutoOrderValue += share;
}

float PromoteExpertBehaviour::CoolTime() const {
  return static_cast<float>(InfoAs<PromoteExpertInfo>().GetCoolTime(Level()));
}

Routine PromoteExpertBehaviour::ProcessEffect() {
  Announce();
  // The count is read once, at the start. Three invites take three seconds, as the last one is
  // followed by its pause as well.
  for (int left = InfoAs<PromoteExpertInfo>().GetInviteCount(Level()); left > 0; --left) {
    InviteMgr::Instance()->Invite(FacilityType::bakery);
    co_await Seconds(kInviteGapSec);
  }
  EndEffect();
}

float GuardExpertBehaviour::CoolTime() const {
  return static_cast<float>(InfoAs<GuardExpertInfo>().GetCoolTime(Level()));
}

Routine GuardExpertBehaviour::ProcessEffect() {
  RudeCustomer* rude = nullptr;
  do {
    co_await Seconds(kGuardLookSec);
    // Looked up anew each second, so no pointer is kept across a wait. The skill point and the
    // notice come only once somebody can be thrown out, not when the watch begins.
    rude = RudeCustomerMgr::Instance()->GetCurRudeCustomer();
  } while (!rude || !rude->entered || rude->leaving || IsTutorialing());
  Announce();
  Log::Info("The guard kicks a rude customer out");
  rude->KickOut();
  EndEffect();
}
