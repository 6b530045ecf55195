/*
 * Keeps the player's ingredient stock in the save and lets callers grant, check and spend it. The
 * methods here that change a count go through AddUserIngredientState, which finds or creates the
 * record, adjusts it and saves. Costs are handled in two separate steps: HasAll only reads and
 * SpendAll subtracts without looking, so HasAll has to come first.
 */
#include "core/player/user_ingredient_loader.h"

#include <algorithm>

#include "core/player/user.h"
#include "core/tables/packed_value.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/graphics/screen.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/ingredients/ingredient_mgr.h"

UserIngredientState& UserIngredientLoader::GetUserIngredientState(const std::string& key) {
  return PlayerData().userIngredientStates.FindOrAdd(key, [] { PlayerData().SaveIngredient(); });
}

std::vector<UserIngredientState*> UserIngredientLoader::GetUserIngredientStates() {
  return PlayerData().userIngredientStates.Where([](const UserIngredientState&) { return true; });
}

void UserIngredientLoader::AddUserIngredientState(const std::string& key, int c) {
  UserIngredientState& state = GetUserIngredientState(key);
  // The sum stops at the limits of int instead of wrapping. Nothing stops it at zero: a stock of 2
  // with c = -5 becomes -3.
  state.count = SaturatingAdd(state.count, c);
  PlayerData().SaveIngredient();
}

void UserIngredientLoader::AddAllOfCategory(const std::string& categoryAndCount) {
  const auto batch = KeyCount::Parse(categoryAndCount);
  const auto category = batch ? ParseEnum<IngredientCategory>(batch->key) : std::nullopt;
  if (!category) {
    Log::Error("Not an ingredient category and a count: {}", categoryAndCount);
    return;
  }
  const auto ingredients = IngredientLoader::Instance().GetIngredientDatas(*category);
  for (const IngredientData* ingredient : ingredients) {
    AddUserIngredientState(ingredient->key, batch->count);
  }
  IngredientMgr* icons = IngredientMgr::Instance();
  // The stock has been granted and saved by now, so without an IngredientMgr only the icons are
  // missed.
  if (!icons) return;
  constexpr int kIconsEach = 3;
  const Vec2 centre = Screen::Size() / 2.0f;
  for (const IngredientData* ingredient : ingredients) {
    for (int i = 0; i < kIconsEach; ++i) icons->ShowIngredientUIEffect(*ingredient, centre, centre);
  }
}

bool UserIngredientLoader::HasAll(const std::vector<UnlockIngredientData>& cost) {
  return std::ranges::all_of(cost, [this](const UnlockIngredientData& line) {
    return GetUserIngredientState(line.key).count >= line.count;
  });
}

void UserIngredientLoader::SpendAll(const std::vector<UnlockIngredientData>& cost) {
  for (const UnlockIngredientData& line : cost) {
    // Negates the count to turn it into a spend. A plain minus would overflow for the lowest int.
    AddUserIngredientState(line.key, SaturatingSub(0, line.count));
  }
}
