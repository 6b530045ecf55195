#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_singleton.h"
#include "world/areas/area_type.h"
#include "world/facilities/facility_type.h"

class AdInviteBtn;
class InviteBtn;

/// The one door for inviting customers. It also runs the bakery's invite bar, the ad invite with
/// its rest, and the hint that nudges an idle player.
class InviteMgr : public SceneSingleton<InviteMgr> {
 public:
  /// One customer, of a drawn kind when `key` is empty. False when the facility refuses.
  bool Invite(FacilityType fType, const std::string& key = {});
  /// One after another, until `count` have come or one is refused.
  void Invite(FacilityType fType, int count, Action callback = {});
  void StartAdInvite(FacilityType fType);
  /// Call it when the benefits have changed.
  void UpdateGame();

  void StartGame();
  void StartSwitch(AreaType aType);
  void FinishSwitch(AreaType aType);

  InviteBtn* inviteBtn = nullptr;
  AdInviteBtn* adInviteBtn = nullptr;
  Node* adInviteEffectObj = nullptr;
  Node* reqestInviteTouchObj = nullptr;

 private:
  void Awake() override;
  void Update() override;
  Routine ProcessInvite(FacilityType fType, int count, Action callback);
  Routine ProcessStartCoolAdInvite();
  Routine ProcessLastActiveTimer();
  bool CheckIdle() const;

  DateTime lastActiveTime;
  bool activeAdInvite = false;
  bool adInviteOnCoolTime = false;
};
