#pragma once

#include <string>

#include "ui_kit/spot.h"

class Node;
class RecipeMakingTimePanel;

/// The making manager, the recipe windows and the recipe book.
void BuildRecipes(Node& scene);

/// A bar with the time left on it. It is built hidden.
RecipeMakingTimePanel& BuildMakingTimePanel(Node& parent, std::string name, const kit::Spot& spot);
