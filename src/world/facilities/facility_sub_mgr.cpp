#include "world/facilities/facility_sub_mgr.h"

#include "core/events/listener_mgr.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "progression/quests/quest_mission_type.h"
#include "world/facilities/facility_mgr.h"

Facility& FacilitySubMgr::GetFacility() const {
  return *FacilityMgr::Instance()->GetFacility(facilityType);
}

Customer* FacilitySubMgr::SpawnInvited([[maybe_unused]] const std::string& key,
                                       [[maybe_unused]] Vec2 position) {
  Customer* customer = nullptr;  // TODO(CustomerMgr): Invite(key)
  if (!customer) return nullptr;
  // TODO(Customer): customer->Spawn(position)

  UserDailyQuestLoader::Instance().AddDailyQuest(QuestMissionType::accum_invite, 1);
  UserAchievementLoader::Instance().AddAchievement(QuestMissionType::accum_invite, 1);
  UserMainQuestLoader::Instance().AddMainQuest(QuestMissionType::accum_invite, 1);
  RaiseEvent(ListenerType::invited);
  return customer;
}
