#pragma once

#include <gmock/gmock.h>

#include "core/player/user_ingredient_loader.h"
#include "core/player/user_match_game_loader.h"
#include "kitchen/puzzle/item_mgr.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/puzzle/puzzle_entry.h"
#include "support/game_test.h"
#include "world/areas/area_mgr.h"

/// The real bakery scene, for playing its puzzles.
class PuzzleTest : public GameTest {
 protected:
  static MatchGameMgr& Puzzle() { return *MatchGameMgr::Instance(); }
  static Item& At(int x, int y) { return *Puzzle().itemMgr->ItemAt({x, y}); }
  static int Turns() { return Puzzle().userMatchGameState->count; }
  static void SetTurns(int turns) {
    UserMatchGameLoader::Instance().CountDown(Puzzle().curMatchGameType, Turns() - turns);
  }
  static int Stock(const std::string& key) {
    return UserIngredientLoader::Instance().GetUserIngredientState(key).count;
  }

  void Start(MatchGameType type = MatchGameType::match_baking) {
    Play("ads reward\n start-settled");
    Enter(type);
  }

  void Enter(MatchGameType type = MatchGameType::match_baking) {
    EnterPuzzle(type, AreaType::bakery);
    RunSeconds(1.3);
    ASSERT_EQ(AreaMgr::Instance()->curAreaType, AreaType::match_game);
  }

  void Leave() { Play("tap LeavePuzzleBtn\n wait 0.3\n tap ExitBtn\n wait 1.1"); }

  /// Lays out the board from its top left corner. A digit is that ingredient of the puzzle; `b` and
  /// `B` are the bombs, `-` and `|` the row and column pieces, `+` and `x` the ad pieces. The rest
  /// of the board is a check of ingredients 3 and 4, in which nothing matches.
  static void Lay(const std::vector<std::string>& rows) {
    static const std::map<char, ItemType> kSpecials = {
        {'b', ItemType::bomb}, {'B', ItemType::big_bomb},    {'-', ItemType::row},
        {'|', ItemType::col},  {'+', ItemType::ad_add_turn}, {'x', ItemType::ad_double_pick}};
    const auto& entries = Puzzle().matchGameData->matchGameItemDatas;
    for (Item* item : Puzzle().itemMgr->items) {
      const auto [x, y] = item->pos;
      const char sign = y < std::ssize(rows) && x < std::ssize(rows[y]) ? rows[y][x] : '.';
      if (kSpecials.contains(sign)) {
        item->SetItemData(kSpecials.at(sign), &entries[0]);
      } else {
        item->SetItemData(ItemType::ingredient,
                          &entries[sign == '.' ? 3 + (x + y) % 2 : sign - '0']);
      }
    }
  }

  /// Every cell as it would be saved.
  static std::vector<std::string> Board() {
    std::vector<std::string> cells;
    for (const Item* item : Puzzle().itemMgr->items) {
      cells.push_back(item ? Item::GetItemKey(item->itemType, item->itemData) : "hole");
    }
    return cells;
  }

  /// Taps a cell, and waits for the board to be full again and for the icons to land.
  void TapCell(int x, int y) {
    Play(fmt::format("tap Square_{}_{}", x, y));
    ASSERT_TRUE(RunUntil([] { return !Puzzle().startMatch; }));
    RunSeconds(1);
  }
};
