#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "kitchen/puzzle/item.h"

/// Knows which piece lies in which cell, and makes new ones. One set of piece objects serves every
/// puzzle.
class ItemMgr : public Component {
 public:
  void InitMgr();
  /// Lays out the board as this puzzle was left.
  void StartMatchGame(MatchGameType type);
  /// Fills the top of these columns with new pieces or, with `init`, loads all of them.
  void GenItems(bool init, const std::vector<int>& columns);

  /// Null for a hole, and off the board.
  Item* ItemAt(Vector2Int pos) const;
  bool IsHole(Vector2Int pos) const { return fieldMgr->Contains(pos) && !ItemAt(pos); }
  bool IsAnyFalling() const;
  void FillItemsArray(Item* item, Vector2Int pos) { items[fieldMgr->IndexOf(pos)] = item; }
  /// The row above the column's topmost piece; -1 when the column is full.
  int GetBottomEmptySquare(int x) const;
  void RemoveSpecielAdItem(Item& item) { std::erase(adItemList, &item); }

  FieldMgr* fieldMgr = nullptr;
  Pool<Item> poolingItemList;
  /// The special and ad pieces on the board. Pieces enter and leave it as they change.
  std::vector<Item*> adItemList;
  /// Row by row from the top; null for a hole.
  std::vector<Item*> items;
  MatchGameType curMatchGameType{};

 private:
  Item& CreateItem(Vector2Int pos);
  ItemType DrawItemType() const;
};
