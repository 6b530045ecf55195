#include "progression/quests/quest_catalogue.h"

#include "core/events/listener_mgr.h"
#include "core/player/user_achievement_loader.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_main_quest_loader.h"
#include "core/tables/lookup.h"
#include "core/tables/table.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"

void QuestSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/QuestSetting");
  questMissionTypeInfos = setting.Rows<QuestMissionTypeInfo>("questMissionTypeInfos");
}

QuestLoader::QuestLoader() { questSetting.LoadData(); }

void QuestLoader::AddMission(QuestMissionType type) {
  if (type == QuestMissionType::take_order_count) {
    UserMainQuestLoader::Instance().AddMainQuest(type, 1);
    UserDailyQuestLoader::Instance().AddDailyQuest(type, 1);
    UserAchievementLoader::Instance().AddAchievement(type, 1);
    RaiseEvent(ListenerType::take_order);
  } else if (type == QuestMissionType::show_ad_count) {
    UserMainQuestLoader::Instance().AddMainQuest(type, 1);
    UserAchievementLoader::Instance().AddAchievement(type, 1);
    UserDailyQuestLoader::Instance().AddDailyQuest(type, 1);
    RaiseEvent(ListenerType::watched_ad);
  }
}

std::string QuestLoader::GetQuestMissionTitle(QuestMissionType type) const {
  return TextOf(NameOf(type));
}

std::string QuestLoader::GetQuestMissionSubTitle(QuestMissionType type,
                                                 const std::string& value) const {
  return Format(TextOf(NameOf(type) + "_sub"), value);
}

const QuestMissionTypeInfo* QuestLoader::GetQuestMissionTypeInfo(QuestMissionType type) const {
  return FindRow(questSetting.questMissionTypeInfos, &QuestMissionTypeInfo::questMissionType, type);
}
