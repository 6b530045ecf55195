/*
 * Keeps the grid of pieces and fills its gaps. Entering a puzzle loads each cell, making piece
 * objects only where none exists; later calls put new pieces into the empty cells at the top of
 * the given columns. Positions become indices of `items` through `fieldMgr`, which must be set
 * before these methods run.
 */
#include "kitchen/puzzle/item_mgr.h"

#include <algorithm>
#include <numeric>

#include "core/settings/game_setting.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "kitchen/puzzle/match_game_catalogue.h"

namespace {

constexpr size_t kMostSpecials = 2;

}  // namespace

void ItemMgr::InitMgr() { items.resize(fieldMgr->squares.size()); }

void ItemMgr::StartMatchGame(MatchGameType type) {
  // Set before `GenItems`, which passes it on to each piece.
  curMatchGameType = type;
  Log::Info("ItemMgr StartMatchGame : {}", type);
  std::vector<int> columns(fieldMgr->size.x);
  std::iota(columns.begin(), columns.end(), 0);
  GenItems(true, columns);
  for (Item* item : items) item->Settle();
}

void ItemMgr::GenItems(bool init, const std::vector<int>& columns) {
  for (const int x : columns) {
    // `GetBottomEmptySquare` is asked once, before the first new piece changes its answer. A full
    // column gives -1, and the loop does nothing.
    for (int y = init ? fieldMgr->size.y - 1 : GetBottomEmptySquare(x); y >= 0; --y) {
      Item* item = ItemAt({x, y});
      if (!item) item = &CreateItem({x, y});
      if (init) {
        item->InitItemData(curMatchGameType);
      } else {
        item->SetItemData(DrawItemType(), nullptr);
      }
    }
  }
}

Item& ItemMgr::CreateItem(Vector2Int pos) {
  Item& item = poolingItemList.Take();
  item.GetNode().SetName(fmt::format("Item{}", fieldMgr->IndexOf(pos)));
  item.matchGameType = curMatchGameType;
  FillItemsArray(&item, pos);
  item.CreateItem(pos);
  return item;
}

// Anything but an ingredient needs fewer than two such pieces on the board, a lucky roll, and a
// kind not there yet: with one bomb lying, a drawn second bomb becomes an ingredient.
ItemType ItemMgr::DrawItemType() const {
  if (adItemList.size() >= kMostSpecials) return ItemType::ingredient;
  if (Random::Range(0.0f, 100.0f) > GameSetting::puzzle_ad_special_chance) {
    return ItemType::ingredient;
  }
  const auto* drawn = MatchGameLoader::Instance().GetRandomPuzzleAdItemChanceInfo();
  const bool isNew = drawn && std::ranges::count(adItemList, drawn->itemType, &Item::itemType) == 0;
  return isNew ? drawn->itemType : ItemType::ingredient;
}

Item* ItemMgr::ItemAt(Vector2Int pos) const {
  return fieldMgr->Contains(pos) ? items[fieldMgr->IndexOf(pos)] : nullptr;
}

bool ItemMgr::IsAnyFalling() const {
  return std::ranges::any_of(items, [](const Item* item) { return item && item->falling; });
}

// With rows 0 to 2 empty, the count stops at 3 and the result is 2. In a column without pieces,
// `IsHole` turns false past the last row.
int ItemMgr::GetBottomEmptySquare(int x) const {
  int y = 0;
  while (IsHole({x, y})) ++y;
  return y - 1;
}
