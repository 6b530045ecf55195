#pragma once

#include <string>
#include <vector>

#include "core/tables/lookup.h"
#include "engine/base/record.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/singleton.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/menus/menu_type.h"
#include "world/facilities/facility_type.h"

NAMED_ENUM(RecipeGradeType, normal, special, legend);

/// What it takes to unlock one menu. Its name is the text `key` + "_name".
struct RecipeData {
  Sprite thum;
  std::string key;
  std::string menuKey;
  RecipeGradeType gradeType{};
  FacilityType facilityType{};
  MenuType menuType{};
  std::vector<UnlockIngredientData> unlockIngredients;
  int sortingOrder = 0;
  int makingSec = 0;  ///< Only bread takes time; coffee is made at once.
  RECORD_FIELDS(thum, key, menuKey, gradeType, unlockIngredients, sortingOrder);
};

using BreadRecipeData = RecipeData;
using CoffeeRecipeData = RecipeData;

/// How the recipes of one grade look on the shelves.
struct RecipeGradeInfo {
  RecipeGradeType recipeGradeType{};
  Sprite newRecipeSprite;      ///< A recipe that the player has not looked at yet.
  Sprite checkedRecipeSprite;  ///< Behind one that has been seen.
  RECORD_FIELDS(recipeGradeType, newRecipeSprite, checkedRecipeSprite);
};

/// What `RecipeLoader` reads from its tables.
struct RecipeSetting {
  std::vector<BreadRecipeData> breadRecipeDatas;
  std::vector<CoffeeRecipeData> coffeeRecipeDatas;
  std::vector<RecipeGradeInfo> recipeGradeInfos;
  RowIndex<RecipeData> recipeDic;

  void LoadData();
  void InitSetting();
};

/// The catalogue of recipes. Lists are in table order.
class RecipeLoader : public Singleton<RecipeLoader> {
 public:
  RecipeLoader();

  static MenuType GetMenuType(FacilityType fType);

  const RecipeData* GetRecipeData(const std::string& key) const;
  const RecipeData* GetRecipeDataWithMenu(const std::string& menuKey) const;
  const RecipeGradeInfo* GetRecipeGradeInfo(RecipeGradeType gType) const;
  const std::vector<RecipeData>& GetRecipeDatas(MenuType mType) const;
  const std::vector<RecipeData>& GetRecipeDatas(FacilityType fType) const;
  int GetRecipeCount() const;

  /// The first recipe that the player does not own, or else the last.
  const RecipeData* GetNextRecipeData(MenuType mType) const;
  /// The recipe at a position counted from 1.
  const RecipeData* GetPreRecipeData(MenuType mType, int order) const;

 private:
  RecipeSetting recipeSetting;
};
