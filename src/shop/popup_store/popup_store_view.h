#pragma once

class Node;

/// The popup stores' window, and a button on the HUD for each store while it is in season.
void BuildPopupStore(Node& scene);
