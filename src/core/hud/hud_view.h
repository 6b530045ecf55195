#pragma once

class Node;

/// The currency bar and the empty main HUD, to which features add their buttons.
void BuildHud(Node& scene);
