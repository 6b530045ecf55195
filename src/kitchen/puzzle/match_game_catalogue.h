#pragma once

#include <string>
#include <vector>

#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "kitchen/menus/menu_type.h"
#include "kitchen/puzzle/match_game_type.h"

/// One ingredient as a piece of one puzzle.
struct MatchGameItemData {
  std::string ingredientKey;
  Sprite bg;
  int matchIdx = 0;  ///< Its place in the puzzle's list; pieces with the same one match.
};

/// One puzzle: what it yields, and how its turns come back.
struct MatchGameData {
  MatchGameType type{};
  std::vector<MatchGameItemData> matchGameItemDatas;
  Sprite countThum;
  int maxCount = 0;   ///< Turns refill up to here.
  int refillSec = 0;  ///< For each turn.
  int cooltimeSec = 0;
  bool displayMenu = false;  ///< Whether the recipes of `menuType` show beside the board.
  MenuType menuType{};
  RECORD_FIELDS(type, maxCount, refillSec, displayMenu);

  const MatchGameItemData* GetMatchGameItemData(const std::string& ingredientKey) const;
};

/// What the setting adds to a puzzle's row, above all a cell background for each ingredient.
struct MatchGameInfo {
  MatchGameType type{};
  std::vector<Sprite> bgSprites;
  Sprite countThum;
  int cooltimeSec = 0;
  RECORD_FIELDS(type, bgSprites);
};

/// The pictures of a special or ad piece.
struct MatchGameItemInfo {
  ItemType itemType{};
  Sprite bgSprite;
  Sprite sprite;
  RECORD_FIELDS(itemType, bgSprite, sprite);
};

/// A kind that a new piece may turn out to be. Every row is as likely as any other.
struct PuzzleAdItemChanceInfo {
  ItemType itemType{};
  float chance = 0;
  RECORD_FIELDS(itemType, chance);
};

/// What `MatchGameLoader` reads from "Json/MatchGameData" and "Setting/MatchGameSetting".
struct MatchGameSetting {
  std::vector<MatchGameData> matchGameDatas;
  std::vector<MatchGameInfo> matchGameInfos;
  std::vector<MatchGameItemInfo> matchGameItemInfos;
  std::vector<PuzzleAdItemChanceInfo> puzzleAdItemChanceInfos;

  void LoadData();
  const MatchGameInfo* GetMatchGameInfo(MatchGameType type) const;
};

/// The catalogue of puzzles and their pieces.
class MatchGameLoader : public Singleton<MatchGameLoader> {
 public:
  MatchGameLoader();

  const MatchGameData* GetMatchGameData(MatchGameType type) const;
  const MatchGameItemData* GetMatchGameItemData(MatchGameType type,
                                                const std::string& ingredientKey) const;
  const MatchGameItemData* GetRandomMatchGameItemData(MatchGameType type) const;
  const MatchGameItemInfo* GetMatchGameItemInfo(ItemType itemType) const;
  const PuzzleAdItemChanceInfo* GetRandomPuzzleAdItemChanceInfo() const;

 private:
  MatchGameSetting matchGameSetting;
};
