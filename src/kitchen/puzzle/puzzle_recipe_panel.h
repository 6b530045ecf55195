#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class IngredientMainPanel;
class IngredientPanel;
class Label;
class MatchGameRecipePanel;
class RecipeMakingTimePanel;
struct MatchGameData;
struct MenuData;
struct RecipeData;
struct UserRecipeState;

// The puzzle's "have/need" rows are the same as those of the recipe windows.
using MatchGameRequestIngredientPanel = IngredientPanel;
using MatchGameTargetRecipeUnlockPanel = IngredientPanel;

/// Spends the ingredients of the panel's recipe and starts making it.
class MatchGameMakeRecipeBtn : public Component {
 public:
  void ActiveBtn(bool active) { SetActive(active); }
  void OnClickedBtn();

  MatchGameRecipePanel* recipePanel = nullptr;
};

/// Unwraps the panel's recipe, which the player has not seen yet.
class MatchGameOpenRecipeBtn : public Component {
 public:
  void ActiveBtn(bool active) { SetActive(active); }
  void OnClickedBtn();

  MatchGameRecipePanel* recipePanel = nullptr;
};

/// Pages through the recipes that the puzzle's ingredients are for, and makes them on the spot.
class MatchGameRecipePanel : public Component {
 public:
  void InitPanel();
  void ActivePanel(bool active) { SetActive(active); }
  /// Selects the first recipe that is still to be made, or else the last.
  void StartMatchGame(const MatchGameData& puzzle);
  /// Ignores a recipe that this puzzle does not list. Follow it with `UpdatePanel`.
  void SetReicpeData(const RecipeData& recipe);
  void UpdatePanel();
  void OnClickedNextBtn() { Page(1); }
  void OnClickedPreBtn() { Page(-1); }
  void MakeMenu();

  Label* nameText = nullptr;
  Image* recipeImg = nullptr;
  IngredientMainPanel* requestIngPanels = nullptr;
  Node* nextBtnObj = nullptr;
  Node* preBtnObj = nullptr;
  MatchGameMakeRecipeBtn* makeRecipeBtn = nullptr;
  MatchGameOpenRecipeBtn* openRecipeBtn = nullptr;
  /// Emptied at every redraw; nothing writes it as it stands.
  Label* lockFollowText = nullptr;
  Node* completeIconObj = nullptr;
  RecipeMakingTimePanel* makingTimePanel = nullptr;

  // All three are null while there is no recipe to show.
  const RecipeData* recipeData = nullptr;
  const MenuData* menuData = nullptr;
  UserRecipeState* userRecipeState = nullptr;

 private:
  bool ListsRecipes() const;
  void SetList();
  void Page(int step);
  void WriteName();
  void ShowWayToMenu();
  Routine ProcessMakeEffect();

  const MatchGameData* matchGameData = nullptr;
  std::vector<const RecipeData*> displayRecipeDataList;
  int idx = 0;
};

/// A card of one recipe and what it needs, for a scene that wants no paging.
class MatchGameTargetRecipePanel : public Component {
 public:
  void SetRecipeData(const RecipeData& recipe);
  void UpdatePanel();

  IngredientMainPanel* unlockPanels = nullptr;
  Image* recipeImg = nullptr;
};
