#include "world/facilities/facility_sub_mgr.h"

#include "characters/customers/customer.h"
#include "characters/customers/customer_mgr.h"
#include "core/events/listener_mgr.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "progression/quests/quest_mission_type.h"
#include "world/facilities/facility_mgr.h"

Facility& FacilitySubMgr::GetFacility() const {
  return *FacilityMgr::Instance()->GetFacility(facilityType);
}

Customer* FacilitySubMgr::SpawnInvited(const std::string& key, Vec2 position) {
  Customer* customer = CustomerMgr::Instance()->Invite(key);
  if (!customer) return nullptr;
  customer->Spawn(position);

  UserDailyQuestLoader::Instance().AddDailyQuest(QuestMissionType::accum_invite, 1);
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::accum_invite, 1);
  UserMainQuestLoader::Instance().AddMainQuest(QuestMissionType::accum_invite, 1);
  RaiseEvent(ListenerType::invited);
  return customer;
}
