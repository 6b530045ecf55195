#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
struct RecipeData;

/// Counts a bread recipe's making time down, and has the recipe completed at the end. Hiding it
/// stops it.
class RecipeMakingTimePanel : public Component {
 public:
  void ActivePanel(bool active) { SetActive(active); }
  /// Coffee takes no time, so it leaves the panel as it is.
  void SetRecipeData(const RecipeData& recipe);
  /// Shows the panel, if it has a recipe, and replaces any running countdown.
  void StartTimer();

  Label* timeText = nullptr;
  Image* timeBarImg = nullptr;

 private:
  void OnApplicationFocus(bool focused) override;
  Routine CountDown(const RecipeData* recipe, int remainSec);
  void Draw(int remainSec, int makingSec);

  const RecipeData* recipeData = nullptr;
};
