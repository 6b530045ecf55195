#pragma once

#include <string>
#include <vector>

#include "core/tables/lookup.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/quests/quest_mission_type.h"
#include "progression/rewards/reward_data.h"

struct UserMainQuestState;

/// One link of the main-quest chain.
struct MainQuestData {
  std::string key;
  int order = 0;
  QuestMissionType missionType{};
  /// An `InteriorAtPlace`, a facility and a menu key ("bakery-croissant"), an ingredient's
  /// `KeyCount`, an expert key, or the number to reach.
  std::string missionValue;
  std::vector<RewardData> rewardDatas;
  RECORD_FIELDS(key, order, missionType, missionValue);

  /// The interior, menu, ingredient or expert that is asked for; empty for a counted kind.
  std::string GetTargetKey() const;
  int GetTargetCount() const;
  /// The gold that the asked-for purchase needs.
  int GetClearTargetPrice() const;
};

NAMED_ENUM(MainQuestValuePanelType, only_text, only_img, img_and_text);

/// What the screens show of a quest and the player's progress in it.
struct MainQuestValueState {
  QuestMissionType missionType{};
  MainQuestValuePanelType panelType{};
  std::string subTitleText;
  std::string shortcutInfoText;
  bool needToGatherGold = false;
  std::string valueStateText;
  Sprite sprite;
  bool isClear = false;
  bool haveGuide = false;

  static std::string GetShortCutInfo(const MainQuestData& mQData);
};

/// What `MainQuestLoader` reads from "Json/MainQuestData".
struct MainQuestSetting {
  std::vector<MainQuestData> mainQuestDatas;
  RowIndex<MainQuestData> mainQuestDic;

  void LoadData();
  void InitSetting() { mainQuestDic.Add(mainQuestDatas); }
};

/// The main-quest chain, which is walked in table order.
class MainQuestLoader : public Singleton<MainQuestLoader> {
 public:
  MainQuestLoader();

  const MainQuestData* GetMainQuestData(const std::string& key) const;
  const std::vector<MainQuestData>& GetMainQuestDatas() const {
    return mainQuestSetting.mainQuestDatas;
  }
  const MainQuestData* GetFirstMainQuest() const;
  /// Null after the last quest, and for an unknown one.
  const MainQuestData* NextMainQuest(const std::string& curKey) const;

  MainQuestValueState GetMainQuestValueState(const MainQuestData& mQData,
                                             const UserMainQuestState& uMQState) const;

 private:
  MainQuestSetting mainQuestSetting;
};
