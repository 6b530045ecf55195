/*
 * Draws the time left for one bread recipe as text and a bar, then asks `RecipeInfoMgr` to check
 * the recipe. Each start takes the remaining seconds from the manager, and regaining focus starts
 * again, which corrects for time spent away.
 */
#include "kitchen/recipes/recipe_countdown.h"

#include "core/time/time_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/recipes/recipe_catalogue.h"
#include "kitchen/recipes/recipe_making.h"

namespace {

constexpr int kHourSec = 3600;

}  // namespace

void RecipeMakingTimePanel::SetRecipeData(const RecipeData& recipe) {
  if (recipe.menuType == MenuType::bread) recipeData = &recipe;
}

void RecipeMakingTimePanel::StartTimer() {
  // Stopped first, so that two countdowns never draw over each other.
  StopAllRoutines();
  ActivePanel(recipeData != nullptr);
  if (!recipeData) return;
  StartRoutine(CountDown(recipeData, RecipeInfoMgr::Instance()->GetRemainSec(*recipeData)));
}

void RecipeMakingTimePanel::OnApplicationFocus(bool focused) {
  if (focused && IsShown()) StartTimer();
}

Routine RecipeMakingTimePanel::CountDown(const RecipeData* recipe, int remainSec) {
  Draw(remainSec, recipe->makingSec);
  // It runs two seconds over, so that the manager's own timer normally comes first.
  while (remainSec >= -1) {
    // Above an hour the text counts whole hours.
    const int step = remainSec > kHourSec ? kHourSec : 1;
    // From 7300 the text goes to 3700, then 100, then down by single seconds. At exactly 3600 the
    // step is already one second.
    co_await Seconds(static_cast<float>(step));
    remainSec -= step;
    Draw(remainSec, recipe->makingSec);
  }
  RecipeInfoMgr::Instance()->CheckMakingRecipe(*recipe);
}

void RecipeMakingTimePanel::Draw(int remainSec, int makingSec) {
  timeText->SetText(TimeMgr::Instance().SecToString(remainSec));
  // A recipe with no making time shows a full bar instead of dividing by zero. With 50 of 200
  // seconds left the bar stands at 0.75.
  timeBarImg->SetFillAmount(makingSec > 0 ? 1 - static_cast<float>(remainSec) / makingSec : 1);
}
