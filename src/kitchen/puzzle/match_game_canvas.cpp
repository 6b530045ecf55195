/*
 * Shows and fills the screens around the board. The close button's canvas appears as soon as a
 * switch to the puzzle starts, whereas the world canvas waits for the switch to finish; both hide
 * when a switch to another area starts. `StartMatchGame` assigns the counters for a puzzle, and
 * `UpdateCanvas` redraws them and the panels from the current state.
 */
#include "kitchen/puzzle/match_game_canvas.h"

#include "engine/scene/node.h"
#include "kitchen/ingredients/ingredient_catalogue.h"
#include "kitchen/puzzle/ingredient_counters.h"
#include "kitchen/puzzle/match_game_catalogue.h"
#include "kitchen/puzzle/match_game_mgr.h"
#include "kitchen/puzzle/puzzle_recipe_panel.h"
#include "kitchen/puzzle/puzzle_results.h"
#include "kitchen/puzzle/turn_panel.h"

void MatchGameCanvas::StartSwitch(AreaType area) { ActiveCanvas(area == AreaType::match_game); }

void MatchGameCanvas::CloseBtn() { MatchGameMgr::Instance()->doubleIngredientCanvas->OpenCanvas(); }

void MatchGameWorldCanvas::InitCanvas() {
  matchGameRecipePanel->InitPanel();
  turnPanel->InitPanel();
  ActiveCanvas(false);
}

void MatchGameWorldCanvas::StartSwitch(AreaType area) {
  turnPanel->StartSwitch(area);
  if (area != AreaType::match_game) ActiveCanvas(false);
}

void MatchGameWorldCanvas::FinishSwitch(AreaType area) {
  if (area == AreaType::match_game) {
    ActiveCanvas(true);
    matchGameRecipePanel->UpdatePanel();
  }
  turnPanel->FinishSwitch(area);
}

void MatchGameWorldCanvas::StartMatchGame(const MatchGameData& puzzle) {
  const auto& entries = puzzle.matchGameItemDatas;
  for (size_t i = 0; i < havingIngredientStatePanels.size(); ++i) {
    // Counters are handed out in table order: with 5 counters and 3 ingredients, the last 2 are
    // cleared of what an earlier puzzle left. Ingredients beyond the last counter get none.
    if (i < entries.size()) {
      havingIngredientStatePanels[i]->SetIngredient(entries[i].ingredientKey);
    } else {
      havingIngredientStatePanels[i]->SetIngredientData(nullptr);
    }
  }
  doubleChanceObj->SetActive(false);
  matchGameRecipePanel->StartMatchGame(puzzle);
  turnPanel->StartMatchGame(puzzle);
}

void MatchGameWorldCanvas::UpdateCanvas() {
  for (auto* counter : havingIngredientStatePanels) counter->UpdatePanel();
  doubleChanceObj->SetActive(MatchGameMgr::Instance()->doubleChance);
  matchGameRecipePanel->UpdatePanel();
  turnPanel->UpdatePanel();
}

MatchGameHavingIngredientStatePanel* MatchGameWorldCanvas::GetTakenIngredientStatePanel(
    const std::string& key) const {
  for (auto* counter : havingIngredientStatePanels) {
    // A counter without an ingredient has null here, so it is skipped before its key is read.
    if (counter->ingredientData && counter->ingredientData->key == key) return counter;
  }
  return nullptr;
}
