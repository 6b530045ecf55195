/*
 * Fills the catalogue of rude visitors when the loader is constructed, and answers lookups from
 * then on. Each kind is merged from a row of its table, the settings and its art, joined by the
 * row's key. A kind is found through an index, an animation through FindRow.
 */
#include "characters/rude/rude_customer_catalogue.h"

#include "characters/figure_art.h"
#include "core/tables/table.h"

const RudeCustomerAnim* RudeCustomerData::GetAnim(RudeCustomerAnimType type) const {
  return FindRow(animInfos, &RudeCustomerAnim::animType, type);
}

void RudeCustomerSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/RudeCustomerSetting");
  rudeCustomerDatas = ReadTable<RudeCustomerData>(
      "Json/RudeCustomerData", [&](const TableRow& row, RudeCustomerData& data) {
        row.RequireUnique("key");
        // The key read from the row also picks the behaviour and the art.
        data.behaviour = setting.Child("behaviours").Get<RudeBehaviourType>(data.key);
        const FigureArt art(setting, data.key);
        data.thum = art.Thum();
        data.animInfos = art.Animations<RudeCustomerAnim>("animInfos");
      });
  animInfos = setting.Rows<RudeCustomerAnimInfo>("animInfos");
}

RudeCustomerLoader::RudeCustomerLoader() {
  rudeCustomerSetting.LoadData();
  // The index is filled from rudeCustomerDatas, so the rows must be loaded first.
  rudeCustomerSetting.InitSetting();
}

const RudeCustomerData* RudeCustomerLoader::GetRudeCustomerData(const std::string& key) const {
  return rudeCustomerSetting.rudeCusDic.Find(key);
}

const RudeCustomerAnimInfo* RudeCustomerLoader::GetRudeCustomerAnimInfo(
    RudeCustomerAnimType type) const {
  return FindRow(rudeCustomerSetting.animInfos, &RudeCustomerAnimInfo::animType, type);
}
