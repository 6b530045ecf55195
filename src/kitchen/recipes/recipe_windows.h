#pragma once

#include "engine/graphics/sprite.h"
#include "kitchen/info_window.h"
#include "shop/prices/price_data.h"

class Image;
class IngredientMainPanel;
class Label;
class RecipeIngredientInfoCanvas;
class RecipeMakingTimePanel;
struct RecipeData;
struct UserRecipeState;

/// Buys a recipe with its ingredients, which then fly into the menu's picture.
class RecipePurchaseBtn : public Component {
 public:
  void InitBtn(RecipeIngredientInfoCanvas& canvas);
  void SetRecipeData(const RecipeData& rData, const UserRecipeState& state);
  void UpdateBtn();
  void ClickBtn();

  Image* btnImg = nullptr;
  Sprite activebgSprite;
  Sprite inactiveBgSprite;
  bool isEffecting = false;

 private:
  void OnDisable() override { isEffecting = false; }
  Routine PlayPurchaseEffect(const RecipeData* recipe, const UserRecipeState* state);

  RecipeIngredientInfoCanvas* window = nullptr;
  const RecipeData* recipeData = nullptr;
  const UserRecipeState* userRecipeState = nullptr;
};

/// What a recipe costs, beside what the player holds, and the button that buys it.
class RecipeIngredientInfoCanvas : public InfoWindow {
 public:
  void InitCanvas() override;
  void OpenRecipeIngredientInfo(const RecipeData& recipe, const UserRecipeState& state,
                                Action onClosed);
  void UpdatePanel();
  /// Ignored while the ingredients fly.
  void OnClickedClose() override;

  IngredientMainPanel* ingredientMainPanel = nullptr;
  RecipePurchaseBtn* recipePurchaseBtn = nullptr;
  Label* nameText = nullptr;
  Label* infoText = nullptr;
  Label* followText = nullptr;
  Image* thumImg = nullptr;
};

/// Finishes a recipe at once, for crystals. The price stands while the window is open.
class RecipeMakeImediatelyBtn : public Component {
 public:
  static int PriceFor(int remainSec);

  void SetData(const RecipeData& rData);
  void OnClickedBtn();
  bool CanPay() const { return priceData.CanPay(); }

  Label* crystalText = nullptr;

 private:
  PriceData priceData;
  const RecipeData* recipeData = nullptr;
};

/// The countdown of a recipe that is being made.
class RecipeMakingInfoCanvas : public InfoWindow {
 public:
  void OpenRecipe(const RecipeData& recipe, Action onClosed);

  RecipeMakingTimePanel* makingTimePanel = nullptr;
  RecipeMakeImediatelyBtn* imediatelyBtn = nullptr;
  Label* nameText = nullptr;
  Image* thumImg = nullptr;
  const RecipeData* recipeData = nullptr;
};

/// A recipe's own name and picture.
class RecipeInfoCanvas : public InfoWindow {
 public:
  void OpenRecipeInfo(const RecipeData& recipe, Action onClosed = {});

  Label* nameText = nullptr;
  Image* recipeImg = nullptr;
};
