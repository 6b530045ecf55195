#pragma once

#include "engine/scene/component.h"

class MenuPanel;
struct MenuData;
struct RecipeData;
struct UserMenuState;
struct UserRecipeState;

/// The base of a slot in the showcase or the garden menu. It shows a recipe, and a tap opens the
/// window that suits how far the player has come with it.
class RecipeDisplayPanel : public Component {
 public:
  /// Null, or a recipe without a menu, empties the slot.
  virtual void SetRecipeData(const RecipeData* recipe);
  void ActivePanel(bool active) { SetActive(active); }
  virtual void UpdatePanel();
  virtual void OnClicked();

  MenuPanel* menuPanel = nullptr;
  // These four are all set, or all null.
  const RecipeData* recipeData = nullptr;
  const MenuData* menuData = nullptr;
  UserRecipeState* userRecipeState = nullptr;
  UserMenuState* userMenuState = nullptr;
};
