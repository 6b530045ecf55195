#pragma once

#include <string>

#include "engine/scene/component.h"
#include "kitchen/puzzle/field_mgr.h"
#include "kitchen/puzzle/match_game_type.h"

class Animator;
class SpriteRenderer;
struct MatchGameItemData;

/// The two pictures of a piece: its tile, and what lies on it.
class ItemSpriteMgr : public Component {
 public:
  void SetItemData(ItemType type, const MatchGameItemData* entry);
  /// Sinks a little under the finger.
  void SetPressed(bool pressed);

  SpriteRenderer* spriteBgRdr = nullptr;
  SpriteRenderer* spriteRdr = nullptr;
  /// Shown on special and ad pieces.
  Node* shineObj = nullptr;
};

/// One piece of the puzzle. It keeps its cell's saved value up to date as it changes or falls.
class Item : public Component {
 public:
  static constexpr const char* kTag = "Item";
  /// A cell's save key, from the puzzle, the column and the row.
  static constexpr const char* INGREDIENT_ITEM_IDX = "INGREDIENT_ITEM_IDX_{0}_{1}_{2}";

  /// Grows into a cell.
  void CreateItem(Vector2Int cell);
  /// Stands still in its cell, wherever it was.
  void Settle();
  /// Becomes what its cell held when this puzzle was last played, or else a random ingredient.
  void InitItemData(MatchGameType type);
  /// Without an entry, one is drawn from the puzzle's.
  void SetItemData(ItemType type, const MatchGameItemData* entry);
  /// The saved value. A special piece's is empty, so it comes back as an ingredient.
  static std::string GetItemKey(ItemType type, const MatchGameItemData* entry);

  /// True for ad pieces too.
  bool IsSpeicalItem() const { return itemType != ItemType::ingredient; }
  bool IsAdItem() const;

  /// Plays a tap on this piece, and calls back once the board is still again.
  void TouchedItem(Action callback = {});
  /// Lists what a tap here removes in `MatchGameMgr::matchedSquares`, and counts it. Any ad piece
  /// among them opens its offer.
  int CheckMatches();
  /// Leaves the board. The fall and the refill rewrite the cell's saved value.
  void DestroyItemStart();
  /// Drops through the empty cells below.
  void CheckBelow();

  /// A special piece has one too, and yields it; an ad piece may have none.
  const MatchGameItemData* itemData = nullptr;
  ItemType itemType = ItemType::ingredient;
  MatchGameType matchGameType{};
  Vector2Int pos;
  bool falling = false;
  ItemSpriteMgr* itemSpriteMgr = nullptr;
  Animator* animator = nullptr;

 private:
  void OnDisable() override { falling = false; }

  std::string SaveKey() const;
  void Save() const;
  Vec2 CellPosition() const;
  void MoveTo();
  Routine MoveToCor(Vec2 dest);
  void StopFall();

  RoutineHandle moveToCor;
};
