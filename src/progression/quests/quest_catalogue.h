#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/quests/quest_mission_type.h"

/// The icon of one kind of mission.
struct QuestMissionTypeInfo {
  QuestMissionType questMissionType{};
  Sprite thum;
  RECORD_FIELDS(questMissionType, thum);
};

/// What `QuestLoader` reads from "Setting/QuestSetting".
struct QuestSetting {
  std::vector<QuestMissionTypeInfo> questMissionTypeInfos;

  void LoadData();
};

/// What the three quest lines share: each mission's icon and texts, and the two reports that many
/// places make.
class QuestLoader : public Singleton<QuestLoader> {
 public:
  QuestLoader();

  /// Counts one `take_order_count` or `show_ad_count` on every line, and ignores other kinds.
  void AddMission(QuestMissionType type);

  std::string GetQuestMissionTitle(QuestMissionType type) const;
  std::string GetQuestMissionSubTitle(QuestMissionType type, const std::string& value) const;
  const QuestMissionTypeInfo* GetQuestMissionTypeInfo(QuestMissionType type) const;
  const QuestSetting& GetQuestSetting() const { return questSetting; }

 private:
  QuestSetting questSetting;
};
