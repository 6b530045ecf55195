// The first recipe, from its scroll to the oven; and the fruit puzzle.

#include "kitchen/ingredients/ingredient_cost.h"
#include "kitchen/recipes/recipe_making.h"
#include "kitchen/recipes/recipe_windows.h"
#include "progression/tutorial/lessons/lesson_script.h"
#include "progression/tutorial/lessons/lessons.h"
#include "progression/tutorial/steps/driving_steps.h"
#include "progression/tutorial/steps/touch_steps.h"

namespace {

void WaitForPuzzle(LessonScript& lesson, MatchGameType type) {
  auto& wait = lesson.Add<WaitStartSwitchTutorialStep>();
  wait.targetAreaType = AreaType::match_game;
  wait.puzzle = type;
}

// Adds the steps up to the closing of the recipe window. They run later, but the nodes are looked
// up now, so the button and the window must already be in the scene.
void ReadRecipe(LessonScript& lesson) {
  Node* way = lesson.Find("ShowcaseBtn");
  lesson.GoTo(AreaType::bakery);
  lesson.Reveal(way);
  lesson.Say({Grandma(1), Hazel(2)});
  lesson.AddTouch<TouchMoveToAreaBtnTutorialStep>(way).areaType = AreaType::bakery_showcase;
  lesson.Say({Hazel(3)});
  lesson.AddTouch<SelectRecipeTutorialStep>().menuKey = "egg_bun";

  // The manager and its window are dereferenced while the lesson is written, so both have to be
  // set up before that.
  const RecipeIngredientInfoCanvas& window = *RecipeInfoMgr::Instance()->recipeIngredientInfoCanvas;
  lesson.Explain(window.ingredientMainPanel->GetNode(), {Grandma(4), Hazel(5)});
  // Searched within this window, since other screens have a CloseBtn too.
  lesson.Tap(lesson.Find(window.GetNode(), "CloseBtn"));
}

/// The two taps on the laid-out board yield what the bun costs.
void GatherAndBake(LessonScript& lesson) {
  lesson.Tap(lesson.Find("BakingPuzzleBtn"), Grandma(6), LineBox::top);
  WaitForPuzzle(lesson, MatchGameType::match_baking);
  // Each of the two taps on the board has its own set-up step before it, and a pause after it
  // before the lesson goes on.
  lesson.Add<SetMatchGameTutorialStep>();
  lesson.Wait(1);
  lesson.Say({Grandma(7)});
  lesson.Add<TouchMatchGameTutorialStep>().itemTutorialData = {1, 1};
  lesson.Wait(1);
  lesson.Add<SetMatchGameTutorialStep>();
  lesson.Say({Hazel(8)});
  lesson.Add<TouchMatchGameTutorialStep>().itemTutorialData = {1, 6};
  lesson.Wait(1);
  lesson.Explain(lesson.Find("TurnPanel"), {Grandma(9)});
  lesson.Tap(lesson.Find("MakeRecipeBtn"), Hazel(10), LineBox::bottom);
  lesson.Wait(1.5f);
  lesson.Say({Grandma(11)});
  lesson.PointAt(lesson.Find("LeavePuzzleBtn"), Hazel(12));
}

// This opens a second script under the same manager. Its lines count from 1 again, which cannot
// clash with the recipe's because the text key also holds the tutorial's type.
void WriteFruitLesson(Node& mgr) {
  LessonScript lesson(mgr, TutorialType::match_game_fruit);
  Node* orchard = lesson.Find("FruitPuzzleBtn");
  lesson.Say({Grandma(1)});
  lesson.GoTo(AreaType::bakery_showcase);
  lesson.Add<UpdateAreaTutorialStep>();
  lesson.Reveal(orchard);
  lesson.Tap(orchard, Hazel(2), LineBox::top);
  WaitForPuzzle(lesson, MatchGameType::match_fruit);
  lesson.Wait(1);
  lesson.Explain(lesson.Find("TurnPanel"), {Grandma(3)});
}

}  // namespace

void WriteKitchenLessons(Node& mgr) {
  // Both parts write into one script, so their line numbers run on: 1 to 5 in the first, 6 to 12
  // in the second. A line added to the first would shift those of the second.
  LessonScript lesson(mgr, TutorialType::purchase_recipe);
  ReadRecipe(lesson);
  GatherAndBake(lesson);
  WriteFruitLesson(mgr);
}
