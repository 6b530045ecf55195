#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "progression/rewards/reward_data.h"
#include "progression/unlocks/unlock_condition.h"
#include "shop/interiors/interior_type.h"
#include "shop/prices/currency.h"
#include "world/facilities/facility_type.h"

/// How a facility draws its guests, what it costs and what buying it gives.
struct FacilityInfo {
  FacilityType facilityType{};
  float visitChace = 0;  ///< A timed visit needs a roll (0 to 100) above this: more means fewer.
  float visitCheckSec = 0;
  int inviteTouchCount = 0;
  int maxWaitingCount = 0;
  Currency currency{};
  std::string value;  ///< The price.
  Sprite thum;
  UnlockConditionData unlockData;
  std::vector<RewardData> rewardDatas;
  RECORD_FIELDS(facilityType, visitChace, visitCheckSec, inviteTouchCount, maxWaitingCount,
                currency, value, thum);
};

/// One furniture slot.
struct InteriorPlaceData {
  std::string key;
  FacilityType facilityType{};
  InteriorPlaceType placeType{};
  InteriorType interiorType{};
  int order = 0;  ///< Its page on the furniture screen, from 0.
  Sprite thum;
  RECORD_FIELDS(key, facilityType, placeType, interiorType, order);
};

/// The furniture slots of one facility, in table order.
struct InteriorPlaceGroupData {
  FacilityType facilityType{};
  std::vector<InteriorPlaceData> interiorPlaceDatas;
};

/// Sorts a table's rows into the bakery's group and the garden's, keeping their order.
template <class Group, class Row>
std::vector<Group> GroupByFacility(const std::vector<Row>& rows) {
  std::vector<Row> bakery;
  std::vector<Row> garden;
  for (const Row& row : rows) {
    (row.facilityType == FacilityType::garden ? garden : bakery).push_back(row);
  }
  return {Group{FacilityType::bakery, bakery}, Group{FacilityType::garden, garden}};
}

/// What `FacilityLoader` reads from "Json/InteriorPlaceData" and "Setting/FacilitySetting".
struct FacilitySetting {
  std::vector<FacilityInfo> facilityInfos;
  std::vector<InteriorPlaceGroupData> interiorPlaceGroupDatas;

  void LoadData();
};

/// The catalogue of the two facilities and their furniture slots.
class FacilityLoader : public Singleton<FacilityLoader> {
 public:
  FacilityLoader();

  const FacilityInfo* GetFacilityInfo(FacilityType fType) const;
  /// The bakery's row, unless `SetFacility` chose another.
  const FacilityInfo* GetCurFacilityInfo() const { return facilityInfo; }
  void SetFacility(FacilityType fType) { facilityInfo = GetFacilityInfo(fType); }

  const InteriorPlaceGroupData* GetInteriorPlaceGroupDatas(FacilityType fType) const;
  const InteriorPlaceData* GetInteriorPlaceData(FacilityType fType, InteriorPlaceType pType) const;
  const InteriorPlaceData* GetInteriorPlaceData(FacilityType fType, int order) const;

 private:
  FacilitySetting facilitySetting;
  const FacilityInfo* facilityInfo = nullptr;
};
