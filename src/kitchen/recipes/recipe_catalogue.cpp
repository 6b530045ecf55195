/*
 * Loads the bread, coffee and grade tables once, when `RecipeLoader` is constructed, and answers
 * lookups by key, menu, grade, position and ownership. Callers receive pointers and references
 * into the loaded vectors, so these must not grow or be reordered afterwards. A lookup without a
 * match gives null or an empty list, which callers have to handle.
 */
#include "kitchen/recipes/recipe_catalogue.h"

#include "core/player/user_recipe_loader.h"
#include "core/tables/table.h"
#include "kitchen/menus/menu_catalogue.h"

namespace {

// The facility is not a column: it follows from which table the row is in, and the menu type
// follows from the facility.
void ReadRecipe(const TableRow& row, RecipeData& recipe, FacilityType facility) {
  row.RequireUnique("key");
  recipe.facilityType = facility;
  recipe.menuType = MenuLoader::GetMenuType(facility);
}

void ReadBread(const TableRow& row, RecipeData& recipe) {
  ReadRecipe(row, recipe, FacilityType::bakery);
  // Read here because the shared `RECORD_FIELDS` leave it out; coffee rows keep the default of 0.
  recipe.makingSec = row.Get<int>("makingSec");
}

void ReadCoffee(const TableRow& row, RecipeData& recipe) {
  ReadRecipe(row, recipe, FacilityType::garden);
}

}  // namespace

void RecipeSetting::LoadData() {
  const TableRow setting = TableRow::Open("Setting/RecipeSetting");
  breadRecipeDatas = setting.Rows<BreadRecipeData>("breadRecipeDatas", ReadBread);
  coffeeRecipeDatas = setting.Rows<CoffeeRecipeData>("coffeeRecipeDatas", ReadCoffee);
  recipeGradeInfos = setting.Rows<RecipeGradeInfo>("recipeGradeInfos");
}

// Must follow `LoadData`, as it indexes the rows loaded there. Both kinds share one index, so a
// key finds its recipe without the caller knowing the kind.
void RecipeSetting::InitSetting() {
  recipeDic.Add(breadRecipeDatas);
  recipeDic.Add(coffeeRecipeDatas);
}

RecipeLoader::RecipeLoader() {
  recipeSetting.LoadData();
  recipeSetting.InitSetting();
}

MenuType RecipeLoader::GetMenuType(FacilityType fType) { return MenuLoader::GetMenuType(fType); }

const RecipeData* RecipeLoader::GetRecipeData(const std::string& key) const {
  return recipeSetting.recipeDic.Find(key);
}

const RecipeData* RecipeLoader::GetRecipeDataWithMenu(const std::string& menuKey) const {
  // Bread is searched first, so it wins if both tables name the same menu.
  const RecipeData* bread = FindRow(recipeSetting.breadRecipeDatas, &RecipeData::menuKey, menuKey);
  return bread ? bread : FindRow(recipeSetting.coffeeRecipeDatas, &RecipeData::menuKey, menuKey);
}

const RecipeGradeInfo* RecipeLoader::GetRecipeGradeInfo(RecipeGradeType gType) const {
  return FindRow(recipeSetting.recipeGradeInfos, &RecipeGradeInfo::recipeGradeType, gType);
}

const std::vector<RecipeData>& RecipeLoader::GetRecipeDatas(MenuType mType) const {
  // Static, so that the returned reference outlives the call.
  static const std::vector<RecipeData> kNone;
  if (mType == MenuType::bread) return recipeSetting.breadRecipeDatas;
  return mType == MenuType::coffee ? recipeSetting.coffeeRecipeDatas : kNone;
}

const std::vector<RecipeData>& RecipeLoader::GetRecipeDatas(FacilityType fType) const {
  return GetRecipeDatas(GetMenuType(fType));
}

int RecipeLoader::GetRecipeCount() const {
  return static_cast<int>(recipeSetting.breadRecipeDatas.size() +
                          recipeSetting.coffeeRecipeDatas.size());
}

// Goes by table order, not by `sortingOrder`. With A and C owned but not B, the result is B; with
// all three owned it is C. Only an empty list gives null.
const RecipeData* RecipeLoader::GetNextRecipeData(MenuType mType) const {
  const auto& recipes = GetRecipeDatas(mType);
  for (const RecipeData& recipe : recipes) {
    if (!UserRecipeLoader::Instance().CheckOwn(recipe.key)) return &recipe;
  }
  return recipes.empty() ? nullptr : &recipes.back();
}

const RecipeData* RecipeLoader::GetPreRecipeData(MenuType mType, int order) const {
  const auto& recipes = GetRecipeDatas(mType);
  // For 4 recipes, order 1 gives index 0 and order 4 gives index 3, while 0 and 5 give null.
  return order >= 1 && order <= std::ssize(recipes) ? &recipes[order - 1] : nullptr;
}
