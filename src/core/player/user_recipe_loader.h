#pragma once

#include <string>
#include <vector>

#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"
#include "kitchen/menus/menu_type.h"

struct RecipeData;

/// How far a recipe has come: owned, seen, or in the oven.
struct UserRecipeState {
  std::string key;
  bool own = false;
  bool isChecked = false;
  std::string startMakingTime;  ///< Stays after the menu is made, and then means nothing.

  const std::string& Id() const { return key; }
  const RecipeData* recipeData() const;

  // A null row stands for the record's own.
  bool CheckMaking(const RecipeData* row = nullptr) const;
  bool CheckAbleToMake(const RecipeData* row = nullptr) const;

  RECORD_FIELDS(key, own, isChecked, startMakingTime);
  static constexpr StoredForm kStoredForm{.optional = "startMakingTime"};
};

/// The player's recipes: owned, looked at, being made, and new in this run.
class UserRecipeLoader : public Singleton<UserRecipeLoader> {
 public:
  UserRecipeLoader();

  void Init() { UpdateRecipe(); }
  void UpdateRecipe();

  /// Finds or creates the record; null for a key that the catalogue lacks. A coffee recipe is
  /// owned from its first lookup.
  UserRecipeState* GetUserRecipeState(const std::string& key);
  bool CheckOwn(const std::string& key);

  /// False when the recipe was already owned.
  bool AddRecipe(const std::string& key, bool isChecked);
  bool AddRecipe(const RecipeData& recipeData, bool isChecked);
  bool AddRecipe(UserRecipeState& state, bool isChecked);

  /// Marks the recipe as looked at; false when it already was.
  bool CheckRecipe(UserRecipeState& state);
  bool CheckRecipe(const std::string& key);
  void StartMaking(UserRecipeState& state);

  bool CheckNewUserRecipeState(const UserRecipeState& state) const;
  void RemoveNewUserRecipeState(const UserRecipeState& state);
  void RemoveAllNewUserRecipeState() { newUserRecipeStateList.clear(); }

  const std::vector<UserRecipeState*>& GetUserOwnRecipeList() const { return ownUserRecipeState; }
  std::vector<UserRecipeState*> GetUserOwnRecipeList(MenuType mType) const;

  void UpdateOwnRecipeCount();
  int GetOwnRecipeCount() const { return ownRecipeCount; }

 private:
  std::vector<UserRecipeState*> ownUserRecipeState;
  std::vector<const UserRecipeState*> newUserRecipeStateList;
  int ownRecipeCount = 0;
};
