/*
 * Loads the ingredient table when the loader is constructed and then answers lookups by key,
 * puzzle or category with pointers into that one list.
 */
#include "kitchen/ingredients/ingredient_catalogue.h"

#include "core/tables/table.h"

void IngredientSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/IngredientSetting");
  // Keys must be unique, because the index finds a row by its key alone.
  ingredientDatas = setting.Rows<IngredientData>(
      "ingredientDatas", [](const TableRow& row, IngredientData&) { row.RequireUnique("key"); });
}

IngredientLoader::IngredientLoader() {
  ingredientSetting.LoadData();
  // Indexes the rows just loaded, so it cannot run before LoadData.
  ingredientSetting.InitSetting();
}

// Callers should allow for null, as IngredientMainPanel::ShowSpending does.
const IngredientData* IngredientLoader::GetIngredientData(const std::string& key) const {
  return ingredientSetting.ingDic.Find(key);
}

std::vector<const IngredientData*> IngredientLoader::GetIngredientDatas(
    MatchGameType sourceType) const {
  return FindRows(GetIngredientDatas(), &IngredientData::sourceType, sourceType);
}

std::vector<const IngredientData*> IngredientLoader::GetIngredientDatas(
    IngredientCategory category) const {
  return FindRows(GetIngredientDatas(), &IngredientData::ingredientCategory, category);
}
