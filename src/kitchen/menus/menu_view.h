#pragma once

#include "ui_kit/spot.h"

class MenuPanel;
class Node;

/// The two menu windows and their manager.
void BuildMenus(Node& scene);

/// A made menu's tappable picture, for a recipe slot.
MenuPanel& BuildMenuPanel(Node& slot, const kit::Spot& spot);
