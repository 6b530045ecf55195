#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

class Item;
class ItemMgr;
class ParticleSystem;
class Sprite;

/// A column from the left and a row from the top; or a count of each.
struct Vector2Int {
  int x = 0;
  int y = 0;

  bool operator==(const Vector2Int&) const = default;
};

/// One cell of the puzzle board.
class Square : public Component {
 public:
  /// Where the cell's piece stands.
  Vec2 GetWorldPosition() const;
  /// Shows the piece that stood here, on this tile, bursting.
  void PlayPop(const Sprite& tile);

  Vec2 size{1, 1};
  Vector2Int pos;
  /// Lifts each row by this much more than the one above.
  float offsetBase = 0;
  ParticleSystem* tilePop = nullptr;
  ParticleSystem* sparks = nullptr;
};

/// The puzzle's grid: its cells, their neighbours, and the fall that closes the holes in it.
class FieldMgr : public Component {
 public:
  void InitMgr();
  /// Abandons a fall that is under way, and centres the board.
  void StartMatchGame();

  bool Contains(Vector2Int pos) const;
  /// For a cell of the board.
  int IndexOf(Vector2Int pos) const { return pos.x + pos.y * size.x; }
  /// Null off the board.
  Square* GetSquare(Vector2Int pos) const;
  /// The pieces to the left, to the right, above and below; null where there is none.
  std::array<Item*, 4> GetItemsCross(const Item& item) const;

  Rect GetWorldRect() const;
  Vec2 GetCenter() const { return GetWorldRect().Center(); }
  /// Centres the board on `fieldPivot`.
  void GenField();

  /// Lets the pieces fall, then fills the top with new ones.
  void FallAndGenerateItems(Action callback);

  Template<Square> squareObj;
  std::vector<Square*> squares;
  Vector2Int size;
  Node* fieldPivot = nullptr;
  ItemMgr* itemMgr = nullptr;

 private:
  Routine ProcessFallAndGeneraterItems(Action callback);
  void PrepareFallItems();

  /// The columns that had a hole at the last fall.
  std::vector<int> ableToCheckX;
};
