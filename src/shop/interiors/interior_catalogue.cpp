/*
 * Loads furniture designs, the offers that sell them, and the tables for upgrades, chairs and
 * machine speeds, then answers lookups from memory. LoadData reads everything into vectors, and
 * InitSetting afterwards indexes designs by kind and offers by slot. The indexes hold pointers
 * into those vectors, and lookups hand the same pointers out, so the vectors must not change once
 * indexed. A lookup that finds nothing gives null or an empty list.
 */
#include "shop/interiors/interior_catalogue.h"

#include <algorithm>

#include "core/save/save_loader.h"
#include "core/tables/lookup.h"
#include "core/tables/table.h"
#include "core/text/text_loader.h"
#include "engine/base/strings.h"
#include "world/facilities/facility_catalogue.h"

namespace {

// Unlocks are both saved and read under this key, so a change to its text would make chairs that
// are already unlocked count as locked until their conditions hold again.
std::string ChairSaveKey(InteriorPlaceType place) {
  return fmt::format("CHAIR_UNLOCK_STATE_SAVE_{0}_IDX", place);
}

void ReadTableUpgrade(const TableRow& row, TableUpgradeInfo& upgrade) {
  upgrade.benefitDatas = ReadBenefitColumns(row);
  upgrade.unlockConditionData = ReadConditionColumns(row);
}

void ReadChairUnlock(const TableRow& row, ChairUnlockInfo& chair) {
  for (const auto& [type, value] : row.GetPairs<UnlockConditionType, std::string>(
           "unlockConditionType", "unlockConditionValue")) {
    chair.unlockConditionDatas.push_back({type, value});
  }
}

/// The slot that a slot's name or, failing that, a kind's name stands for.
InteriorPlaceType SlotNamed(const std::string& name) {
  // A kind with one slot shares that slot's name and is parsed here. Of the names that are left,
  // "g_bench" gives g_b_0, and "table", like any other, gives table_0.
  if (const auto place = ParseEnum<InteriorPlaceType>(name)) return *place;
  return name == NameOf(InteriorType::g_bench) ? InteriorPlaceType::g_b_0
                                               : InteriorPlaceType::table_0;
}

// Gives the slot's first offer, in list order, whose member `field` equals the value. A slot
// without offers has no entry in the map and gives null, as does a value that no offer has.
template <class Field, class Value>
const InteriorProductData* FindOffer(const InteriorSetting& setting, InteriorPlaceType place,
                                     Field field, const Value& value) {
  const auto offers = setting.interiorProductDic.find(place);
  if (offers == setting.interiorProductDic.end()) return nullptr;
  const auto found = std::ranges::find(offers->second, value, field);
  return found == offers->second.end() ? nullptr : *found;
}

}  // namespace

std::string InteriorProductData::GetName() const { return Localized(interiorKey + "_name"); }

bool ChairUnlockInfo::TryUnlock() const {
  SaveLoader& save = SaveLoader::Instance();
  if (save.GetBool(ChairSaveKey(placeType))) return false;
  // With no conditions all_of is true, so such a chair unlocks at the first call.
  if (!std::ranges::all_of(unlockConditionDatas, &UnlockConditionData::CheckUnlockCondition))
    return false;
  save.SetBool(ChairSaveKey(placeType), true);
  return true;
}

bool ChairUnlockInfo::CheckChairUnlock() const {
  // A false from TryUnlock can mean already unlocked or not yet due, and the saved flag tells
  // these apart. If the chair unlocks through here, the next TryUnlock gives false, so code that
  // waits for that moment would miss it.
  return TryUnlock() || SaveLoader::Instance().GetBool(ChairSaveKey(placeType));
}

void InteriorSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/InteriorSetting");
  const TableRow sprites = setting.Child("sprites");
  const TableRow thums = setting.Child("thums");

  // Read before the offers, because each offer's row looks its design up in this list.
  const auto interiors =
      ReadTable<InteriorData>("Json/InteriorData", [&](const TableRow& row, InteriorData& data) {
        row.RequireUnique("key");
        data.benefitDatas = ReadBenefitColumns(row);
        data.sprite = sprites.Get<Sprite>(data.key);
        // A design without an entry in thums reuses its scene sprite, so sprite has to be set
        // first.
        data.thum = thums.Has(data.key) ? thums.Get<Sprite>(data.key) : data.sprite;
      });
  const auto offers = ReadTable<InteriorProductData>(
      "Json/InteriorProductData", [&](const TableRow& row, InteriorProductData& offer) {
        // A design may be sold at several slots but only once at each, so the pair has to be
        // unique.
        row.RequireUnique("interiorKey", NameOf(offer.placeType));
        offer.unlockConditionData = ReadConditionColumns(row);
        const InteriorData* interior = FindRow(interiors, &InteriorData::key, offer.interiorKey);
        if (!interior) row.Fail("interiorKey", "names no interior");
        offer.thum = ThumOf(interior);
      });

  // The two lists above are locals, so the groups hold the records that outlive this call.
  interiorGroupDatas = GroupByFacility<InteriorGroupData>(interiors);
  interiorProductGroupDatas = GroupByFacility<InteriorProductGroupData>(offers);
  tableUpgradeInfos = ReadTable<TableUpgradeInfo>("Json/TableUpgradeInfo", ReadTableUpgrade);
  cMInfos = setting.Rows<CMInfo>("cMInfos");
  LoadChairUnlockInfo();
}

void InteriorSetting::LoadChairUnlockInfo() {
  chairUnlockInfos = ReadTable<ChairUnlockInfo>("Json/ChairUnlockInfo", ReadChairUnlock);
}

// Has to run once, after LoadData: a second run would list each entry twice, and reloading the
// tables afterwards would leave the stored pointers dangling.
void InteriorSetting::InitSetting() {
  for (const InteriorGroupData& group : interiorGroupDatas) {
    for (const InteriorData& data : group.interiorDataList)
      interiorDic[data.interiorType].push_back(&data);
  }
  for (const InteriorProductGroupData& group : interiorProductGroupDatas) {
    for (const InteriorProductData& offer : group.interiorProductDataList) {
      interiorProductDic[offer.placeType].push_back(&offer);
    }
  }
}

InteriorLoader::InteriorLoader() {
  interiorSetting.LoadData();
  interiorSetting.InitSetting();
}

std::vector<InteriorPlaceType> InteriorLoader::ParseToInteriorPlaceType(InteriorType iType) {
  using enum InteriorPlaceType;
  if (iType == InteriorType::table) return {table_0, table_1, table_2, table_3, table_4, table_5};
  if (iType == InteriorType::g_bench) return {g_b_0, g_b_1};
  // Other kinds fill the one slot that has their name; without such a slot the list is empty.
  if (const auto place = ParseEnum<InteriorPlaceType>(NameOf(iType))) return {*place};
  return {};
}

const InteriorData* InteriorLoader::GetInteriorData(FacilityType fType,
                                                    const std::string& key) const {
  const InteriorGroupData* group =
      FindRow(interiorSetting.interiorGroupDatas, &InteriorGroupData::facilityType, fType);
  return group ? FindRow(group->interiorDataList, &InteriorData::key, key) : nullptr;
}

const InteriorData* InteriorLoader::GetInteriorData(const std::string& info) const {
  const auto parts = Split(info, '-');
  // The text must split into exactly three parts. The middle one is not read, so a slot or a kind
  // there leads to the same design.
  const auto facility = parts.size() == 3 ? ParseEnum<FacilityType>(parts[0]) : std::nullopt;
  return facility ? GetInteriorData(*facility, parts[2]) : nullptr;
}

std::vector<const InteriorData*> InteriorLoader::GetInteriorList(FacilityType,
                                                                 InteriorType iType) const {
  const auto found = interiorSetting.interiorDic.find(iType);
  if (found == interiorSetting.interiorDic.end()) return {};
  return found->second;
}

const InteriorProductData* InteriorLoader::GetInteriorProductData(FacilityType,
                                                                  InteriorPlaceType pType,
                                                                  const std::string& key) const {
  return FindOffer(interiorSetting, pType, &InteriorProductData::interiorKey, key);
}

// Matches the offer's sortingOrder field, not its position in the list.
const InteriorProductData* InteriorLoader::GetInteriorProductData(InteriorPlaceType pType,
                                                                  int sortingOrder) const {
  return FindOffer(interiorSetting, pType, &InteriorProductData::sortingOrder, sortingOrder);
}

const InteriorProductData* InteriorLoader::GetInteriorProductData(const InteriorPlaceData& place,
                                                                  int sortingOrder) const {
  return GetInteriorProductData(place.placeType, sortingOrder);
}

const InteriorProductData* InteriorLoader::GetInteriorProductData(const std::string& info) const {
  const auto parts = Split(info, '-');
  const auto facility = parts.size() == 3 ? ParseEnum<FacilityType>(parts[0]) : std::nullopt;
  // For "F-g_bench-K", with F a facility's name, the slot becomes g_b_0 and the offer with key K
  // there is returned. F has to parse, but the search goes by slot and key alone.
  return facility ? GetInteriorProductData(*facility, SlotNamed(parts[1]), parts[2]) : nullptr;
}

std::vector<const InteriorProductData*> InteriorLoader::GetInteriorProductDatas(
    InteriorPlaceType pType) const {
  const auto found = interiorSetting.interiorProductDic.find(pType);
  if (found == interiorSetting.interiorProductDic.end()) return {};
  return found->second;
}

const TableUpgradeInfo* InteriorLoader::GetTableUpgradeInfo(const std::string& interiorKey) const {
  return FindRow(interiorSetting.tableUpgradeInfos, &TableUpgradeInfo::interiorKey, interiorKey);
}

const ChairUnlockInfo* InteriorLoader::GetChairUnlockInfo(InteriorPlaceType pType) const {
  return FindRow(interiorSetting.chairUnlockInfos, &ChairUnlockInfo::placeType, pType);
}

const CMInfo* InteriorLoader::GetCMInfo(const std::string& interiorKey) const {
  return FindRow(interiorSetting.cMInfos, &CMInfo::key, interiorKey);
}
