#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/unlocks/unlock_condition.h"
#include "shop/interiors/interior_type.h"
#include "shop/prices/currency.h"
#include "world/benefits/benefit_data.h"
#include "world/facilities/facility_type.h"

struct InteriorPlaceData;

/// One design of furniture.
struct InteriorData {
  Sprite thum;
  Sprite sprite;  ///< As it stands in the scene.
  std::string key;
  FacilityType facilityType{};
  InteriorType interiorType{};
  int sortingOrder = 0;
  std::vector<BenefitData> benefitDatas;  ///< They count while it is owned, set up or not.
  RECORD_FIELDS(key, facilityType, interiorType, sortingOrder);
};

/// The furniture designs of one café.
struct InteriorGroupData {
  FacilityType facilityType{};
  std::vector<InteriorData> interiorDataList;
};

/// An offer: one design for one slot. Buying it there does not give it at another slot.
struct InteriorProductData {
  Sprite thum;
  FacilityType facilityType{};
  InteriorPlaceType placeType{};
  InteriorType interiorType{};
  std::string interiorKey;
  int sortingOrder = 0;  ///< An empty slot shows its offer number 0.
  Currency currency{};
  std::string price;
  int follow = 0;  ///< Counts towards the player's total while it is owned.
  UnlockConditionData unlockConditionData;
  RECORD_FIELDS(facilityType, placeType, interiorType, interiorKey, sortingOrder, currency, price,
                follow);

  /// The design's name in the player's language.
  std::string GetName() const;
};

/// The furniture offers of one café.
struct InteriorProductGroupData {
  FacilityType facilityType{};
  std::vector<InteriorProductData> interiorProductDataList;
};

/// An upgrade of a table. No screen sells them.
struct TableUpgradeInfo {
  std::string interiorKey;
  Currency currency{};
  int price = 0;
  int follow = 0;
  int sortingOrder = 0;
  std::vector<BenefitData> benefitDatas;
  UnlockConditionData unlockConditionData;
  RECORD_FIELDS(interiorKey, currency, price, follow, sortingOrder);
};

/// When a table slot gets its second chair. Once unlocked it is saved, and stays so.
struct ChairUnlockInfo {
  FacilityType facilitType{};
  InteriorPlaceType placeType{};
  std::vector<UnlockConditionData> unlockConditionDatas;
  RECORD_FIELDS(placeType);

  /// True only at the moment when the chair unlocks.
  bool TryUnlock() const;
  /// Whether the chair is there, unlocking it if it is due.
  bool CheckChairUnlock() const;
};

/// A coffee machine's speed, by its interior key.
struct CMInfo {
  std::string key;
  float makeSpd = 0;
  RECORD_FIELDS(key, makeSpd);
};

/// What `InteriorLoader` reads from its tables.
struct InteriorSetting {
  std::vector<InteriorGroupData> interiorGroupDatas;
  std::vector<InteriorProductGroupData> interiorProductGroupDatas;
  std::vector<ChairUnlockInfo> chairUnlockInfos;
  std::vector<TableUpgradeInfo> tableUpgradeInfos;
  std::vector<CMInfo> cMInfos;
  std::map<InteriorType, std::vector<const InteriorData*>> interiorDic;
  std::map<InteriorPlaceType, std::vector<const InteriorProductData*>> interiorProductDic;

  void LoadData();
  void LoadChairUnlockInfo();
  void InitSetting();
};

/// The catalogue of furniture and of the offers that sell it. Lists are in table order. A kind or
/// a slot belongs to one facility, so lookups by either ignore the facility that they are given.
class InteriorLoader : public Singleton<InteriorLoader> {
 public:
  InteriorLoader();

  /// The slots that a kind of furniture fills.
  static std::vector<InteriorPlaceType> ParseToInteriorPlaceType(InteriorType iType);

  const InteriorData* GetInteriorData(FacilityType fType, const std::string& key) const;
  /// The design that "facility-slot-key" or "facility-kind-key" names.
  const InteriorData* GetInteriorData(const std::string& info) const;
  std::vector<const InteriorData*> GetInteriorList(FacilityType fType, InteriorType iType) const;

  const InteriorProductData* GetInteriorProductData(FacilityType fType, InteriorPlaceType pType,
                                                    const std::string& key) const;
  const InteriorProductData* GetInteriorProductData(InteriorPlaceType pType,
                                                    int sortingOrder) const;
  const InteriorProductData* GetInteriorProductData(const InteriorPlaceData& place,
                                                    int sortingOrder) const;
  /// The offer that "facility-slot-key" names; a kind in the middle stands for its first slot.
  const InteriorProductData* GetInteriorProductData(const std::string& info) const;
  std::vector<const InteriorProductData*> GetInteriorProductDatas(InteriorPlaceType pType) const;

  const TableUpgradeInfo* GetTableUpgradeInfo(const std::string& interiorKey) const;
  const ChairUnlockInfo* GetChairUnlockInfo(InteriorPlaceType pType) const;
  const CMInfo* GetCMInfo(const std::string& interiorKey) const;

 private:
  InteriorSetting interiorSetting;
};
