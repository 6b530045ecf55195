#pragma once

#include <string>
#include <vector>

#include "core/tables/lookup.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "kitchen/menus/acquisition_data.h"
#include "progression/rewards/reward_data.h"
#include "progression/unlocks/unlock_condition.h"
#include "shop/prices/currency.h"

/// The skills. At most one expert of each is on duty.
NAMED_ENUM(ExpertType, marketer, guard, waiter, promote, bakery_cashier, gold_per_min_buff,
           match_game_item);
NAMED_ENUM(ExpertAnimType, idle, walk, count);

/// The frames of one of an expert's animations.
struct ExpertAnim {
  ExpertAnimType animType{};
  std::vector<Sprite> sprites;
  float loopSec = 0;
  RECORD_FIELDS(animType, loopSec);
};

/// One expert. Its name is the text `key` + "_name".
struct ExpertData {
  std::string key;
  ExpertType expertType{};
  Sprite thum;
  std::string infoClassName;  ///< The `ExpertInfo` kind that reads the skill's parameters.
  AcquisitionType acquisitionType{};
  Currency currency{};
  int price = 0;             ///< For `daily_reward`, the day.
  std::string initValue;     ///< The skill's parameters at level 1, '/' between them.
  std::string upgradeValue;  ///< What each level adds to them.
  std::string addUpgradeValue;
  int initUpgradePrice = 0;
  int increasedUpgradePrice = 0;
  int addIncreasedUpgradePrice = 0;
  int initUpgradeSkillful = 0;
  int upgradeSkillful = 0;
  int addUpgradeSkillful = 0;
  std::vector<RewardData> rewardDatas;
  std::vector<ExpertAnim> expertAnims;
  UnlockConditionData unlockConditionData;
  RECORD_FIELDS(key, expertType, infoClassName, acquisitionType, currency, price, initValue,
                upgradeValue, addUpgradeValue, initUpgradePrice, increasedUpgradePrice,
                addIncreasedUpgradePrice, initUpgradeSkillful, upgradeSkillful, addUpgradeSkillful);

  const ExpertAnim* GetAnim(ExpertAnimType type) const;
  /// The gold that leads from `lv` to the next level.
  int GetUpgradePrice(int lv) const;
  /// The skill points, counted from the hire, that lead from `lv` to the next level.
  int GetUpgradeSkillfulCount(int lv) const;
};

/// The icon of an expert's trade.
struct ExpertTypeInfo {
  ExpertType expertType{};
  Sprite sprite;
  RECORD_FIELDS(expertType, sprite);
};

/// The backdrop of the experts who are obtained in one way.
struct ManagerAcquisitionInfo {
  AcquisitionType acquisitionType{};
  Sprite bgSprite;
  RECORD_FIELDS(acquisitionType, bgSprite);
};

/// What `ExpertLoader` reads from "Json/ExpertData" and "Setting/ExpertSetting".
struct ExpertSetting {
  std::vector<ExpertData> expertDatas;
  std::vector<ExpertTypeInfo> expertTypeInfos;
  std::vector<ManagerAcquisitionInfo> acquisitionInfos;
  RowIndex<ExpertData> expertDic;

  void LoadData();
  void InitSetting() { expertDic.Add(expertDatas); }
};

/// The catalogue of experts: hired staff with one skill each.
class ExpertLoader : public Singleton<ExpertLoader> {
 public:
  ExpertLoader();

  const ExpertData* GetExpertData(const std::string& key) const;
  const std::vector<ExpertData>& GetExpertDatas() const { return expertSetting.expertDatas; }
  const ExpertTypeInfo* GetExpertTypeInfo(ExpertType type) const;
  const ManagerAcquisitionInfo* GetAcquisitionInfo(AcquisitionType type) const;

 private:
  ExpertSetting expertSetting;
};
