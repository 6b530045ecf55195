#pragma once

#include "engine/scene/pool.h"
#include "engine/scene/scene_singleton.h"
#include "kitchen/recipes/recipe_windows.h"

/// One recipe in the book. It leaves the book once the player owns it.
class RecipeBookListPanel : public Component {
 public:
  void SetData(const RecipeData& recipe);
  void UpdatePanel();
  void OnClickedPanel();

  Image* thumImg = nullptr;
  Label* nameText = nullptr;

 private:
  const RecipeData* recipeData = nullptr;
};

/// The list of the bread recipes that are still to be found.
class RecipeBookListCanvas : public InfoWindow {
 public:
  void OpenCanvas();
  void UpdateCanvas();

  Pool<RecipeBookListPanel> recipeBookListPanels;
  /// Explains the list, while there is one.
  Node* hintObj = nullptr;
  /// Shown in place of an empty list.
  Node* completeObj = nullptr;
};

/// What a recipe of the book will cost, so that the player can gather ahead.
class RecipeBookInfoCanvas : public RecipeInfoCanvas {
 public:
  void OpenCanvas(const RecipeData& recipe);

  IngredientMainPanel* ingredientInfoPanels = nullptr;
};

/// The way into the recipe book.
class RecipeBookMgr : public SceneSingleton<RecipeBookMgr> {
 public:
  void OpenRecipeBookList() { recipeBookListCanvas->OpenCanvas(); }
  void OpenRecipeBookInfo(const RecipeData& recipe) { recipeBookInfoCanvas->OpenCanvas(recipe); }

  RecipeBookListCanvas* recipeBookListCanvas = nullptr;
  RecipeBookInfoCanvas* recipeBookInfoCanvas = nullptr;

 private:
  void Awake() override;
};

/// Makes the button on its node open the recipe book.
class RecipeBookListOpenBtn : public Component {
 private:
  void Awake() override;
};
