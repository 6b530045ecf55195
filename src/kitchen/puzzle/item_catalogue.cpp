/*
 * Reads groups of pictures from a settings table once, when `ItemLoader` is built, and then
 * answers lookups by category, by number or at random. The lookups return pointers into that
 * loaded data, with null for no match.
 */
#include "kitchen/puzzle/item_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/table.h"
#include "engine/base/random.h"

void ItemSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/ItemSetting");
  itemGroupDatas =
      setting.Rows<ItemGroupData>("itemGroupDatas", [](const TableRow& row, ItemGroupData& group) {
        // Declared inside the group's callback, so the numbering restarts at 0 in each group.
        int idx = 0;
        group.itemDatas = row.Rows<ItemData>("itemDatas", [&](const TableRow&, ItemData& item) {
          item.idx = idx++;
          item.itemCategory = group.itemCategory;
        });
      });
}

const ItemGroupData* ItemSetting::GetItemGroupData(ItemCategory category) const {
  return FindRow(itemGroupDatas, &ItemGroupData::itemCategory, category);
}

ItemLoader::ItemLoader() { itemSetting.LoadData(); }

const std::vector<ItemData>* ItemLoader::GetItemDatas(ItemCategory category) const {
  const ItemGroupData* group = itemSetting.GetItemGroupData(category);
  // An empty group counts as missing, so `Random::Pick` is not handed an empty list.
  return group && !group->itemDatas.empty() ? &group->itemDatas : nullptr;
}

const ItemData* ItemLoader::GetItemData(ItemCategory category, int idx) const {
  const auto* items = GetItemDatas(category);
  return items ? FindRow(*items, &ItemData::idx, idx) : nullptr;
}

const ItemData* ItemLoader::GetRandomItemData(ItemCategory category) const {
  const auto* items = GetItemDatas(category);
  return items ? Random::Pick(*items) : nullptr;
}
