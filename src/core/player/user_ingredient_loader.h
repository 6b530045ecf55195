#pragma once

#include <string>
#include <vector>

#include "core/save/stored_form.h"
#include "engine/scene/singleton.h"

struct UnlockIngredientData;

/// The stock of one ingredient.
struct UserIngredientState {
  std::string key;
  int count = 0;

  const std::string& Id() const { return key; }

  RECORD_FIELDS(key, count);
  static constexpr StoredForm kStoredForm{};
};

/// The player's stock of each ingredient. A stock has no floor: callers check before they spend.
class UserIngredientLoader : public Singleton<UserIngredientLoader> {
 public:
  /// Finds or creates the record, for any key.
  UserIngredientState& GetUserIngredientState(const std::string& key);
  std::vector<UserIngredientState*> GetUserIngredientStates();

  /// A negative `c` spends.
  void AddUserIngredientState(const std::string& key, int c);
  /// Adds to every ingredient of a category and flies their icons. The value reads "bakery-5".
  void AddAllOfCategory(const std::string& categoryAndCount);

  bool HasAll(const std::vector<UnlockIngredientData>& cost);
  void SpendAll(const std::vector<UnlockIngredientData>& cost);
};
