#pragma once

#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"

NAMED_ENUM(ItemCategory, ingredient, baking_ingredient, interior_ingredient);

/// One kind of puzzle piece.
struct ItemData {
  int idx = 0;  ///< Its place in its group.
  ItemCategory itemCategory{};
  Sprite itemSprite;
  RECORD_FIELDS(itemSprite);
};

/// The puzzle pieces of one category.
struct ItemGroupData {
  ItemCategory itemCategory{};
  std::vector<ItemData> itemDatas;
  RECORD_FIELDS(itemCategory);
};

/// What `ItemLoader` reads from "Setting/ItemSetting".
struct ItemSetting {
  std::vector<ItemGroupData> itemGroupDatas;

  void LoadData();
  const ItemGroupData* GetItemGroupData(ItemCategory category) const;
};

/// Numbered pictures in groups. The puzzle's pieces come from `MatchGameLoader`, not from here.
class ItemLoader : public Singleton<ItemLoader> {
 public:
  ItemLoader();

  /// Null for a missing or empty group.
  const std::vector<ItemData>* GetItemDatas(ItemCategory category) const;
  const ItemData* GetItemData(ItemCategory category, int idx) const;
  const ItemData* GetRandomItemData(ItemCategory category) const;

 private:
  ItemSetting itemSetting;
};
