/*
 * Passes invitations on to the facilities, paces the crowd that an ad brings, and shows a hint to
 * an idle player. One `Invite` asks for a single customer and tells whether one was taken; the
 * other repeats it at intervals. The buttons belong to the bakery alone, so `activeAdInvite` and
 * `adInviteOnCoolTime` keep the state while the player is elsewhere, and `FinishSwitch` shows it
 * again.
 */
#include "world/invites/invite_mgr.h"

#include "core/hud/main_ui.h"
#include "core/sound/sound_mgr.h"
#include "core/time/time_mgr.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "progression/tutorial/tutorial_mgr.h"
#include "world/areas/area_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/invites/invite_buttons.h"

namespace {

constexpr int kAdInviteCount = 20;
constexpr float kInviteGapSec = 0.25f;
constexpr float kAdRestSec = 90;
constexpr float kIdleCheckSec = 5;
constexpr int kIdleSec = 10;
constexpr float kHintSec = 2.5f;

bool InBakery() { return AreaMgr::Instance()->curAreaType == AreaType::bakery; }

}  // namespace

void InviteMgr::Awake() { inviteBtn->InitBtn(); }

void InviteMgr::StartGame() {
  adInviteEffectObj->SetActive(false);
  inviteBtn->StartGame();
  reqestInviteTouchObj->SetActive(false);
  StartRoutine(ProcessLastActiveTimer());
}

void InviteMgr::UpdateGame() { inviteBtn->UpdateBtn(); }

void InviteMgr::StartSwitch(AreaType aType) {
  if (aType == AreaType::bakery) return;
  inviteBtn->ActiveBtn(false);
  adInviteBtn->ActiveBtn(false);
  adInviteEffectObj->SetActive(false);
}

void InviteMgr::FinishSwitch(AreaType aType) {
  if (aType != AreaType::bakery) return;
  inviteBtn->ActiveBtn(true);
  adInviteBtn->ActiveBtn(!adInviteOnCoolTime);
  adInviteEffectObj->SetActive(activeAdInvite);
}

bool InviteMgr::Invite(FacilityType fType, const std::string& key) {
  Facility* facility = FacilityMgr::Instance()->GetFacility(fType);
  return facility && facility->Invite(key);
}

void InviteMgr::Invite(FacilityType fType, int count, Action callback) {
  StartRoutine(ProcessInvite(fType, count, std::move(callback)));
}

Routine InviteMgr::ProcessInvite(FacilityType fType, int count, Action callback) {
  // The first refusal ends the loop, and the callback still runs, which is what switches the ad's
  // effect off. All 20 customers of an ad take about 5 s.
  for (int i = 0; i < count && Invite(fType); ++i) co_await Seconds(kInviteGapSec);
  callback();
}

void InviteMgr::StartAdInvite(FacilityType fType) {
  PlaySound(SoundEffectName::steam);
  adInviteEffectObj->SetActive(true);
  adInviteBtn->ActiveBtn(false);
  // Set before `Invite`, whose callback clears it: if the first customer were refused at once,
  // setting it afterwards would leave the effect on.
  activeAdInvite = true;
  adInviteOnCoolTime = true;
  Invite(fType, kAdInviteCount, [this] {
    activeAdInvite = false;
    adInviteEffectObj->SetActive(false);
  });
  // The rest is counted from the start of the crowd, so its 90 s include the time in which
  // customers are still arriving.
  StartRoutine(ProcessStartCoolAdInvite());
}

Routine InviteMgr::ProcessStartCoolAdInvite() {
  co_await Seconds(kAdRestSec);
  adInviteOnCoolTime = false;
  // Elsewhere only the flag is cleared, and the button comes back with the next `FinishSwitch` to
  // the bakery.
  if (InBakery()) adInviteBtn->ActiveBtn(true);
}

void InviteMgr::Update() {
  if (!Input::Instance().CurrentTouch()) return;
  lastActiveTime = TimeMgr::Instance().GetCurTime();
  reqestInviteTouchObj->SetActive(false);
}

Routine InviteMgr::ProcessLastActiveTimer() {
  lastActiveTime = TimeMgr::Instance().GetCurTime();
  while (true) {
    // Idleness is checked every 5 s against a limit of 10, so the hint comes roughly 10 to 15 s
    // after the last touch.
    co_await Seconds(kIdleCheckSec);
    if (!CheckIdle()) continue;
    // Restarts the wait, or the hint would return at the next check. A player who stays idle sees
    // it again after about 12.5 s: 2.5 for the hint and two checks.
    lastActiveTime = TimeMgr::Instance().GetCurTime();
    reqestInviteTouchObj->SetActive(true);
    co_await Seconds(kHintSec);
    reqestInviteTouchObj->SetActive(false);
  }
}

bool InviteMgr::CheckIdle() const {
  if (IsTutorialing()) return false;
  return TimeMgr::Instance().GetCurTime().SecondsSince(lastActiveTime) >= kIdleSec && InBakery() &&
         !MainUIMgr::Instance()->CheckOpenPopUp();
}
