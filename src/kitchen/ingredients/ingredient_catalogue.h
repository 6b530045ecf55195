#pragma once

#include <string>
#include <vector>

#include "core/tables/lookup.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "kitchen/puzzle/match_game_type.h"

NAMED_ENUM(IngredientCategory, bakery, fruit, coffee, e_halloween, e_christmas);

/// One ingredient.
struct IngredientData {
  std::string key;
  Sprite thum;
  IngredientCategory ingredientCategory{};
  MatchGameType sourceType{};  ///< The puzzle that yields it.
  RECORD_FIELDS(key, thum, ingredientCategory, sourceType);
};

/// One line of what a recipe or an event slot costs.
struct UnlockIngredientData {
  std::string key;
  int count = 0;
  RECORD_FIELDS(key, count);
};

/// What `IngredientLoader` reads from "Setting/IngredientSetting".
struct IngredientSetting {
  std::vector<IngredientData> ingredientDatas;
  RowIndex<IngredientData> ingDic;

  void LoadData();
  void InitSetting() { ingDic.Add(ingredientDatas); }
};

/// The catalogue of ingredients: what puzzles yield and recipes cost. Lists are in table order.
class IngredientLoader : public Singleton<IngredientLoader> {
 public:
  IngredientLoader();

  const IngredientData* GetIngredientData(const std::string& key) const;
  const std::vector<IngredientData>& GetIngredientDatas() const {
    return ingredientSetting.ingredientDatas;
  }
  std::vector<const IngredientData*> GetIngredientDatas(MatchGameType sourceType) const;
  std::vector<const IngredientData*> GetIngredientDatas(IngredientCategory category) const;

 private:
  IngredientSetting ingredientSetting;
};
