#pragma once

#include <string>

#include "ui_kit/spot.h"

class IngredientInventoryPanel;
class IngredientMainPanel;
class Node;

/// The ingredient manager with its window, its button and its flying icons.
void BuildIngredients(Node& scene);

/// The "have/need" rows of a cost, side by side: each an icon over its counts, `rowWidth` wide and
/// as high as the spot.
IngredientMainPanel& BuildIngredientCost(Node& parent, std::string name, const kit::Spot& spot,
                                         float rowWidth, Vec2 align = Anchor::center);

/// An icon with the player's stock beside it, for a strip of them.
IngredientInventoryPanel& BuildStockCounter(Node& parent);
