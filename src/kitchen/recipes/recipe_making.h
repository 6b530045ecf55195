#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_singleton.h"

class RecipeIngredientInfoCanvas;
class RecipeMakingInfoCanvas;
struct RecipeData;

/// A recipe in the oven.
struct RecipeMakingState {
  const RecipeData* recipeData = nullptr;
  int remainSec = 0;
};

/// Turns bought recipes into menus, and opens the recipe windows. Its timers live in memory only:
/// after a restart they are worked out again from the saved start times.
class RecipeInfoMgr : public SceneSingleton<RecipeInfoMgr> {
 public:
  // The callbacks run when the player closes the window.
  void OpenRecipe(const RecipeData& rData, Action onClosed = {});
  void OpenRecipeMakingTime(const RecipeData& rData, Action onClosed = {});
  void UpdateGame();

  /// Spends the ingredients and starts making. False, and no change, when it cannot be bought.
  bool BuyRecipe(const RecipeData& rData);
  /// Restarts the timer of every recipe that is being made, and completes the overdue ones.
  void CheckMakingRecipe();
  void CheckMakingRecipe(const RecipeData& rData);
  /// Starts a timer: for the whole making time, or for what the saved start time leaves of it.
  void AddMaking(const RecipeData& rData, bool checkStartMakingTime);
  /// Completes the recipe. Of all who race to do so, only the first grants anything.
  void AddMenuCallback(const RecipeData& rData);

  RecipeMakingState* GetRecipeMakingState(const std::string& key);
  /// By the device's clock; zero without a timer.
  int GetRemainSec(const RecipeData& rData);

  RecipeIngredientInfoCanvas* recipeIngredientInfoCanvas = nullptr;
  RecipeMakingInfoCanvas* recipeMakingInfoCanvas = nullptr;

 private:
  void Awake() override;
  Routine CompleteLater(RecipeMakingState making);

  std::vector<RecipeMakingState> recipeMakingStates;
};
