#pragma once

#include "kitchen/recipes/recipe_slot.h"

class BakeryDisplayPanel;
class Image;
class RecipeMakingTimePanel;

/// A slot's face for a recipe that the player has not looked at yet: a rolled-up scroll.
class NewRecipePanel : public Component {
 public:
  void UpdatePanel();
  void OnClickedPanel();

  BakeryDisplayPanel* displayPanel = nullptr;
  Image* thumImg = nullptr;
  Node* newDisplayObj = nullptr;
};

/// A slot's face for a recipe that waits to be bought, as a card, or is being made.
class CheckedRecipePanel : public Component {
 public:
  void UpdatePanel();

  BakeryDisplayPanel* displayPanel = nullptr;
  /// Lies on `thumBgImg`.
  Image* thumImg = nullptr;
  Image* thumBgImg = nullptr;
  Image* menuImg = nullptr;
  RecipeMakingTimePanel* makingTimePanel = nullptr;
  Node* ableToPurchaseRedDotObj = nullptr;
};

/// One place on a shelf. It wears at most one face: locked, new, seen or made.
class BakeryDisplayPanel : public RecipeDisplayPanel {
 public:
  void UpdatePanel() override;

  NewRecipePanel* newRecipePanel = nullptr;
  CheckedRecipePanel* checkedPanel = nullptr;
  /// The silhouette of a recipe that the player does not own.
  Image* lockedImg = nullptr;
};
