#pragma once

class Node;

/// The benefits, the effects, and money on the floor and in the air. Needs the HUD.
void BuildWealth(Node& scene);
