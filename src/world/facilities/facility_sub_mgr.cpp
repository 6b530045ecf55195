/*
 * Gives facility managers their facility and a shared way to bring in a customer. GetFacility
 * needs a type that FacilityMgr has already registered, because it dereferences the lookup.
 */
#include "world/facilities/facility_sub_mgr.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "core/events/listener_mgr.h"
#include "core/player/quest_progress.h"
#include "progression/quests/quest_mission_type.h"
#include "world/facilities/facility_mgr.h"

Facility& FacilitySubMgr::GetFacility() const {
  return *FacilityMgr::Instance()->GetFacility(facilityType);
}

Customer* FacilitySubMgr::SpawnInvited(const std::string& key, Vec2 position) {
  Customer* customer = CustomerMgr::Instance()->Invite(key);
  // A refused invitation must leave before the quest count and the event, which stand for
  // customers who really came.
  if (!customer) return nullptr;
  customer->Spawn(position);

  CountForQuests(QuestMissionType::accum_invite);
  RaiseEvent(ListenerType::invited);
  return customer;
}
