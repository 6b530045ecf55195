/*
 * Lays out the puzzle's cells, finds cells and neighbours, and closes holes by letting pieces fall
 * before new ones are made. The pieces themselves are kept by ItemMgr; a fall reads and changes
 * its array first, and the movement on screen follows. InitMgr has to run before cells are looked
 * up.
 */
#include "kitchen/puzzle/field_mgr.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/node.h"
#include "kitchen/puzzle/item_mgr.h"

Vec2 Square::GetWorldPosition() const {
  return GetNode().Position() + Vec2(0, offsetBase * static_cast<float>(pos.y));
}

void Square::PlayPop(const Sprite& tile) {
  tilePop->emitter.style.sprites = {tile};
  tilePop->Play();
  sparks->Play();
}

void FieldMgr::InitMgr() {
  if (!squares.empty()) return;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Square& square = Instantiate(squareObj, GetNode());
      square.pos = {x, y};
      square.GetNode().SetName(fmt::format("Square_{}_{}", x, y));
      // Seven columns run from -3.5 to 2.5 cell widths, half a cell off centre, which GenField
      // then corrects. Adding the squares row by row gives the order that IndexOf counts on.
      square.GetNode().SetLocalPosition(square.size * Vec2(x - size.x / 2.0f, size.y / 2.0f - y));
      squares.push_back(&square);
    }
  }
  GenField();
}

void FieldMgr::StartMatchGame() {
  // A fall stopped here does not reach its callback.
  StopAllRoutines();
  GenField();
}

bool FieldMgr::Contains(Vector2Int pos) const {
  return pos.x >= 0 && pos.x < size.x && pos.y >= 0 && pos.y < size.y;
}

Square* FieldMgr::GetSquare(Vector2Int pos) const {
  return Contains(pos) ? squares[IndexOf(pos)] : nullptr;
}

std::array<Item*, 4> FieldMgr::GetItemsCross(const Item& item) const {
  const auto [x, y] = item.pos;
  return {itemMgr->ItemAt({x - 1, y}), itemMgr->ItemAt({x + 1, y}), itemMgr->ItemAt({x, y - 1}),
          itemMgr->ItemAt({x, y + 1})};
}

Rect FieldMgr::GetWorldRect() const {
  if (squares.empty()) return {};
  const Vec2 first = squares.front()->GetWorldPosition();
  const Vec2 last = squares.back()->GetWorldPosition();
  const Vec2 halfCell = squares.front()->size / 2.0f;
  return Rect::FromCorners(glm::min(first, last) - halfCell, glm::max(first, last) + halfCell);
}

void FieldMgr::GenField() {
  // Moves by the distance still missing, so repeating it on a centred board changes nothing.
  GetNode().SetPosition(GetNode().Position() + fieldPivot->Position() - GetCenter());
}

void FieldMgr::FallAndGenerateItems(Action callback) {
  StartRoutine(ProcessFallAndGeneraterItems(std::move(callback)));
}

Routine FieldMgr::ProcessFallAndGeneraterItems(Action callback) {
  PrepareFallItems();
  co_await Until([this] { return !itemMgr->IsAnyFalling(); });
  itemMgr->GenItems(false, ableToCheckX);
  co_await NextFrame();
  callback();
}

void FieldMgr::PrepareFallItems() {
  ableToCheckX.clear();
  for (int x = 0; x < size.x; ++x) {
    bool overHole = false;
    // Goes from the bottom up, so that each piece finds the cells below already vacated. With a
    // hole in row 2 of four, row 3 stays, row 1 drops to 2 and row 0 to 1. A column whose hole is
    // at the very top moves nothing but is still listed for the refill.
    for (int y = size.y - 1; y >= 0; --y) {
      Item* item = itemMgr->ItemAt({x, y});
      if (!item) overHole = true;
      if (item && overHole) item->CheckBelow();
    }
    if (overHole) ableToCheckX.push_back(x);
  }
}
