#pragma once

#include <string>
#include <vector>

#include "world/areas/area_canvas.h"

class MatchGameHavingIngredientStatePanel;
class MatchGameRecipePanel;
class MatchGameTurnPanel;
struct MatchGameData;

/// The puzzle's screen controls: only the way out.
class MatchGameCanvas : public AreaCanvas {
 public:
  void InitCanvas() override { ActiveCanvas(false); }
  void StartSwitch(AreaType area) override;
  /// Opens the visit's results, from which the player leaves or goes back.
  void CloseBtn();
};

/// What stands around the board: the turns, the recipe to work towards, and the stock of each of
/// the puzzle's ingredients.
class MatchGameWorldCanvas : public AreaWorldCanvas {
 public:
  void InitCanvas() override;
  void UpdateCanvas() override;
  void StartSwitch(AreaType area) override;
  void FinishSwitch(AreaType area) override;
  void StartMatchGame(const MatchGameData& puzzle);
  /// Null when no counter shows the ingredient.
  MatchGameHavingIngredientStatePanel* GetTakenIngredientStatePanel(const std::string& key) const;

  std::vector<MatchGameHavingIngredientStatePanel*> havingIngredientStatePanels;
  MatchGameTurnPanel* turnPanel = nullptr;
  MatchGameRecipePanel* matchGameRecipePanel = nullptr;
  /// Shown while every piece yields two.
  Node* doubleChanceObj = nullptr;
};
