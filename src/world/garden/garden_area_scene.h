#pragma once

class Node;

/// The garden: the overgrown plot with its sale sign, and the terrace that it becomes.
void BuildGardenArea(Node& scene);
