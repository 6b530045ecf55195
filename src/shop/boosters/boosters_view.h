#pragma once

class Node;

/// The boosters' timers, and their column on the HUD.
void BuildBoosters(Node& scene);
