/*
 * Lists the bread recipes that the player does not own, and opens the cost window for the one
 * tapped. `UpdateCanvas` binds each entry to a table row and then lets the entry hide itself if
 * its recipe is owned. `RecipeBookMgr` joins the open button, the list and the cost window.
 */
#include "kitchen/recipes/recipe_book.h"

#include "core/player/user_recipe_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kitchen/ingredients/ingredient_cost.h"
#include "kitchen/recipes/recipe_catalogue.h"

void RecipeBookListPanel::SetData(const RecipeData& recipe) {
  recipeData = &recipe;
  thumImg->SetSprite(recipe.thum);
  nameText->SetText(DisplayName(recipe.menuKey));
}

void RecipeBookListPanel::UpdatePanel() {
  // An entry without data is hidden too, which matters because a tap dereferences `recipeData`.
  SetActive(recipeData && !UserRecipeLoader::Instance().CheckOwn(recipeData->key));
}

void RecipeBookListPanel::OnClickedPanel() {
  PlayClick();
  RecipeBookMgr::Instance()->OpenRecipeBookInfo(*recipeData);
}

void RecipeBookListCanvas::OpenCanvas() {
  Show();
  UpdateCanvas();
}

void RecipeBookListCanvas::UpdateCanvas() {
  const auto& recipes = RecipeLoader::Instance().GetRecipeDatas(MenuType::bread);
  // Owned recipes get an entry as well, so that indexes match the table: with 5 recipes and 2
  // owned, 5 entries are bound and 3 stay visible.
  recipeBookListPanels.Show(recipes.size());
  bool anyLeft = false;
  for (size_t i = 0; i < recipes.size(); ++i) {
    RecipeBookListPanel& entry = recipeBookListPanels[i];
    entry.SetData(recipes[i]);
    entry.UpdatePanel();
    // Read after `UpdatePanel`, which has just set it.
    anyLeft |= entry.IsActive();
  }
  hintObj->SetActive(anyLeft);
  completeObj->SetActive(!anyLeft);
}

void RecipeBookInfoCanvas::OpenCanvas(const RecipeData& recipe) {
  OpenRecipeInfo(recipe);
  ingredientInfoPanels->SetUnlockIngredientData(recipe.unlockIngredients);
  ingredientInfoPanels->UpdatePanel();
}

void RecipeBookMgr::Awake() {
  recipeBookListCanvas->InitCanvas();
  recipeBookInfoCanvas->InitCanvas();
}

void RecipeBookListOpenBtn::Awake() {
  GetNode().GetOrAdd<Button>().OnTap([] {
    PlayClick();
    RecipeBookMgr::Instance()->OpenRecipeBookList();
  });
}
