#pragma once

class Node;

/// The event manager with its window, its announcement and a HUD button for each event.
void BuildThemaEvents(Node& scene);

/// The decorations that the bakery and the garden wear during each event.
void BuildSeasonScenery();
