/*
 * Fills the catalogue of special visitors from two tables, joined by the key of each row, and
 * answers lookups by that key or by animation type.
 */
#include "characters/special/special_customer_catalogue.h"

#include "characters/figure_art.h"
#include "core/tables/table.h"

const SpecialCustomerAnim* SpecialCustomerData::GetAnim(SpecialCustomerAnimType type) const {
  return FindRow(animInfos, &SpecialCustomerAnim::animType, type);
}

void SpecialCustomerSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/SpecialCustomerSetting");
  specialCustomerDatas = ReadTable<SpecialCustomerData>(
      "Json/SpecialCustomerData", [&](const TableRow& row, SpecialCustomerData& data) {
        // The key picks the row's behaviour and art and later serves as its index, so two rows
        // must not share one.
        row.RequireUnique("key");
        data.behaviour = setting.Child("behaviours").Get<SpecialBehaviourType>(data.key);
        const FigureArt art(setting, data.key);
        data.thum = art.Thum();
        data.animInfos = art.Animations<SpecialCustomerAnim>("animInfos");
      });
}

SpecialCustomerLoader::SpecialCustomerLoader() {
  // The rows must be loaded first, since the index is built from them.
  specialCustomerSetting.LoadData();
  specialCustomerSetting.InitSetting();
}

const SpecialCustomerData* SpecialCustomerLoader::GetSpecialCustomerData(
    const std::string& key) const {
  return specialCustomerSetting.specialCusDic.Find(key);
}
