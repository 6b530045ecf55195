#pragma once

#include <vector>

class Node;
class TutorialCanvas;

/// One overlay of each kind that a step uses.
std::vector<TutorialCanvas*> BuildTutorialOverlays(Node& scene);
