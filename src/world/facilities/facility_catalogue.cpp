/*
 * Loads the facilities and their furniture slots once, then answers lookups from memory.
 * `LoadData` fills both lists, and the loader's constructor runs it before choosing the bakery.
 * Slot lookups find the facility's group first and then the row within it. The returned pointers
 * refer to rows in these lists, so loading again would invalidate them.
 */
#include "world/facilities/facility_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/table.h"

void FacilitySetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/FacilitySetting");
  facilityInfos =
      setting.Rows<FacilityInfo>("facilityInfos", [](const TableRow& row, FacilityInfo& info) {
        // Nested data is outside `RECORD_FIELDS`, so it is read by hand here, and a row may omit
        // it.
        info.unlockData = row.GetOptional<UnlockConditionData>("unlockData");
        info.rewardDatas = row.GetOptional<std::vector<RewardData>>("rewardDatas");
      });

  const TableRow thums = setting.Child("placeThums");
  const auto places = ReadTable<InteriorPlaceData>("Json/InteriorPlaceData",
                                                   [&](const TableRow&, InteriorPlaceData& place) {
                                                     // The picture comes from the setting, matched by the
                                                     // slot's key, not from the slot's own row.
                                                     place.thum = thums.Get<Sprite>(place.key);
                                                   });
  // Grouping copies the rows, so the pictures must be filled in before this.
  interiorPlaceGroupDatas = GroupByFacility<InteriorPlaceGroupData>(places);
}

FacilityLoader::FacilityLoader() {
  facilitySetting.LoadData();
  // Must follow the load, since `facilityInfo` points at one of the loaded rows.
  SetFacility(FacilityType::bakery);
}

const FacilityInfo* FacilityLoader::GetFacilityInfo(FacilityType fType) const {
  return FindRow(facilitySetting.facilityInfos, &FacilityInfo::facilityType, fType);
}

const InteriorPlaceGroupData* FacilityLoader::GetInteriorPlaceGroupDatas(FacilityType fType) const {
  return FindRow(facilitySetting.interiorPlaceGroupDatas, &InteriorPlaceGroupData::facilityType,
                 fType);
}

const InteriorPlaceData* FacilityLoader::GetInteriorPlaceData(FacilityType fType,
                                                              InteriorPlaceType pType) const {
  const InteriorPlaceGroupData* group = GetInteriorPlaceGroupDatas(fType);
  // A facility without a group gives null, as does a group without such a slot.
  return group ? FindRow(group->interiorPlaceDatas, &InteriorPlaceData::placeType, pType) : nullptr;
}

const InteriorPlaceData* FacilityLoader::GetInteriorPlaceData(FacilityType fType, int order) const {
  const InteriorPlaceGroupData* group = GetInteriorPlaceGroupDatas(fType);
  // The page number is matched against each row and is not used as an index, so the table need not
  // be sorted by it. A page past the last one gives null.
  return group ? FindRow(group->interiorPlaceDatas, &InteriorPlaceData::order, order) : nullptr;
}
