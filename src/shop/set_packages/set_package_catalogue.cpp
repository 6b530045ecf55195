/*
 * Loads the sets once, when the loader is constructed, by joining three sources: the table of
 * sets, the table of their pieces and the settings that hold each set's look. `GetSetPackageData`
 * then looks a set up by key.
 */
#include "shop/set_packages/set_package_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/packed_value.h"
#include "core/tables/table.h"
#include "core/text/text_loader.h"
#include "shop/interiors/interior_catalogue.h"

namespace {

void ReadElement(const TableRow& row, SetElementData& element) {
  element.category = row.Get<SetElementCategory>("elementCategory");
  // Only furniture has a picture to look up; other pieces keep the default `thum`.
  if (element.category == SetElementCategory::interior) {
    element.thum = ThumOf(InteriorLoader::Instance().GetInteriorData(element.info));
  }
}

void ReadLook(const TableRow& look, SetPackageData& set) {
  set.thum = look.Get<Sprite>("thum");
  set.icon = look.Get<Sprite>("icon");
  set.shopBgThum = look.Get<Sprite>("shopBgThum");
  set.shopPBSprite = look.Get<Sprite>("shopPBSprite");
  set.themeMeterial = look.Get<Color>("themeMeterial");
  set.themeOutlineMeterial = look.Get<Color>("themeOutlineMeterial");
  set.infoBgColor = look.Get<Color>("infoBgColor");
}

}  // namespace

std::string SetElementData::GetElementName() const {
  const auto piece = InteriorOfType::Parse(info);
  // Returns an empty name both for a piece of another category and for an `info` that doesn't
  // parse.
  if (category != SetElementCategory::interior || !piece) return "";
  return Localized(NameOf(piece->interiorType));
}

void SetPackageSetting::LoadData() {
  const TableRow looks = TableRow::Open("Setting/SetPackageSetting").Child("looks");
  // Read before the sets, because each set picks its pieces from these rows as it is read.
  const auto elements = ReadTable<SetElementData>("Json/SetElementData", ReadElement);
  setPackageDatas = ReadTable<SetPackageData>(
      "Json/SetPackageData", [&](const TableRow& row, SetPackageData& set) {
        // Lookup is by key, so two sets must not share one.
        row.RequireUnique("key");
        set.benefitDatas = ReadBenefitColumns(row);
        set.rewardDatas = ReadRewardColumns(row);
        ReadLook(looks.Child(NameOf(set.key)), set);
        for (const SetElementData* element : FindRows(elements, &SetElementData::key, set.key)) {
          // Copied, because `elements` is gone once this method returns.
          set.setElementDatas.push_back(*element);
        }
      });
}

SetPackageLoader::SetPackageLoader() { setPackageSetting.LoadData(); }

const SetPackageData* SetPackageLoader::GetSetPackageData(SetPackageKey key) const {
  return FindRow(setPackageSetting.setPackageDatas, &SetPackageData::key, key);
}
