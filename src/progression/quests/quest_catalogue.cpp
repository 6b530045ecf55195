/*
 * Loads the mission icons once, when the singleton is built, and answers lookups from them, while
 * the texts are put together on each call from the name of the mission type. Reports of taken
 * orders and watched ads come in through AddMission, which passes them to the quest counters and
 * then to the event listeners.
 */
#include "progression/quests/quest_catalogue.h"

#include "core/events/listener_mgr.h"
#include "core/player/quest_progress.h"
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
    // Counts first, so that a listener which reads quest progress finds it already raised.
    CountForQuests(type);
    RaiseEvent(ListenerType::take_order);
  } else if (type == QuestMissionType::show_ad_count) {
    CountForQuests(type);
    RaiseEvent(ListenerType::watched_ad);
  }
}

std::string QuestLoader::GetQuestMissionTitle(QuestMissionType type) const {
  return Localized(NameOf(type));
}

std::string QuestLoader::GetQuestMissionSubTitle(QuestMissionType type,
                                                 const std::string& value) const {
  // The text key is the type's name plus "_sub", so `take_order_count` looks up
  // "take_order_count_sub" and fills in the value.
  return Format(Localized(NameOf(type) + "_sub"), value);
}

const QuestMissionTypeInfo* QuestLoader::GetQuestMissionTypeInfo(QuestMissionType type) const {
  return FindRow(questSetting.questMissionTypeInfos, &QuestMissionTypeInfo::questMissionType, type);
}
