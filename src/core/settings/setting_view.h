#pragma once

class Node;

/// The settings screen and its HUD button.
void BuildSettings(Node& scene);
