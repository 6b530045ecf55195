/*
 * Loads the puzzles and their pieces from two tables and answers lookups on them.
 * `MatchGameLoader` loads everything in its constructor, and nothing here changes the lists
 * afterwards, so the pointers it returns hold for as long as it does; `MatchGameMgr` keeps one for
 * a whole visit. Lookups by type or key give null when no row matches.
 */
#include "kitchen/puzzle/match_game_catalogue.h"

#include "core/tables/lookup.h"
#include "core/tables/table.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

const MatchGameItemData* MatchGameData::GetMatchGameItemData(
    const std::string& ingredientKey) const {
  return FindRow(matchGameItemDatas, &MatchGameItemData::ingredientKey, ingredientKey);
}

void MatchGameSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/MatchGameSetting");
  // Comes before the puzzle rows, whose callback looks up its info in this list.
  matchGameInfos =
      setting.Rows<MatchGameInfo>("matchGameInfos", [](const TableRow& row, MatchGameInfo& info) {
        // This and the cooldown are read apart from `RECORD_FIELDS` because a row may leave them
        // out.
        info.countThum = row.GetOptional<Sprite>("countThum");
        info.cooltimeSec = row.GetOptional<int>("cooltimeSec");
      });
  matchGameItemInfos = setting.Rows<MatchGameItemInfo>("matchGameItemInfos");
  puzzleAdItemChanceInfos = setting.Rows<PuzzleAdItemChanceInfo>("puzzleAdItemChanceInfos");

  matchGameDatas = ReadTable<MatchGameData>("Json/MatchGameData", [this](const TableRow& row,
                                                                         MatchGameData& data) {
    const auto ingredients = row.Get<std::vector<std::string>>("ingredients");
    const MatchGameInfo* info = GetMatchGameInfo(data.type);
    // Backgrounds pair up with ingredients by position, so 5 ingredients need at least 5 of them,
    // and spare ones go unused. The check comes before the loop, which indexes both lists.
    if (!info || info->bgSprites.size() < ingredients.size()) {
      return row.Fail("ingredients", "each needs one of the puzzle's bgSprites in the setting");
    }
    for (std::size_t i = 0; i < ingredients.size(); ++i) {
      // Matching goes by this index and not by the key, so pieces match only when they come from
      // the same entry.
      data.matchGameItemDatas.push_back({ingredients[i], info->bgSprites[i], static_cast<int>(i)});
    }
    data.countThum = info->countThum;
    data.cooltimeSec = info->cooltimeSec;
    // Required only of a puzzle that shows recipes; the others keep the default.
    if (data.displayMenu) data.menuType = row.Get<MenuType>("menuType");
  });
  // Every puzzle has a way in, which does nothing without its row.
  for (const MatchGameType type : EnumValues<MatchGameType>()) {
    if (type != MatchGameType::count && !FindRow(matchGameDatas, &MatchGameData::type, type)) {
      Log::Error("Json/MatchGameData: no sound row for {}, so it cannot be entered", type);
    }
  }
}

const MatchGameInfo* MatchGameSetting::GetMatchGameInfo(MatchGameType type) const {
  return FindRow(matchGameInfos, &MatchGameInfo::type, type);
}

MatchGameLoader::MatchGameLoader() { matchGameSetting.LoadData(); }

const MatchGameData* MatchGameLoader::GetMatchGameData(MatchGameType type) const {
  return FindRow(matchGameSetting.matchGameDatas, &MatchGameData::type, type);
}

const MatchGameItemData* MatchGameLoader::GetMatchGameItemData(
    MatchGameType type, const std::string& ingredientKey) const {
  const MatchGameData* data = GetMatchGameData(type);
  return data ? data->GetMatchGameItemData(ingredientKey) : nullptr;
}

const MatchGameItemData* MatchGameLoader::GetRandomMatchGameItemData(MatchGameType type) const {
  const MatchGameData* data = GetMatchGameData(type);
  return data ? Random::Pick(data->matchGameItemDatas) : nullptr;
}

const MatchGameItemInfo* MatchGameLoader::GetMatchGameItemInfo(ItemType itemType) const {
  return FindRow(matchGameSetting.matchGameItemInfos, &MatchGameItemInfo::itemType, itemType);
}

const PuzzleAdItemChanceInfo* MatchGameLoader::GetRandomPuzzleAdItemChanceInfo() const {
  return Random::Pick(matchGameSetting.puzzleAdItemChanceInfos);
}
