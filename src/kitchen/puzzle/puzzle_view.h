#pragma once

#include <string>

#include "kitchen/puzzle/match_game_type.h"
#include "ui_kit/spot.h"
#include "world/areas/area_type.h"

class MatchGameChargeCountCanvas;
class MatchGameDoubleIngredientCanvas;
class MatchGameEnterLimitPanel;
class MatchGameItemFocus;
class MatchGameOpenBtn;
class MatchGameTargetRecipePanel;
class MatchGameWorldCanvas;

/// The puzzle's area, with its board, scenery and screens.
void BuildPuzzle(Node& scene);

/// A tile that enters a puzzle and comes back to `from`.
MatchGameOpenBtn& BuildMatchGameOpenBtn(Node& parent, std::string name, const kit::Spot& spot,
                                        MatchGameType type, AreaType from);
/// The template of a tutorial's piece markers, for an overlay canvas.
MatchGameItemFocus& BuildMatchGameItemFocus(Node& parent);

// Panels that the shipped scene does not hold.
MatchGameEnterLimitPanel& BuildEnterLimitPanel(Node& parent, const kit::Spot& spot);
MatchGameTargetRecipePanel& BuildTargetRecipePanel(Node& parent, const kit::Spot& spot);

// The parts of `BuildPuzzle`.
MatchGameWorldCanvas& BuildPuzzleWorldCanvas(Node& area);
MatchGameChargeCountCanvas& BuildMoreTurnsOffer(Node& area);
MatchGameDoubleIngredientCanvas& BuildPuzzleResults(Node& area);
void BuildEnterLimitPopup(Node& scene);
/// Enough counters for any puzzle.
size_t MostIngredientsInAPuzzle();
