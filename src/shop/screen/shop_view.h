#pragma once

class Node;

/// The shop with its pages, its confirmations, the sets' windows, and its button on the HUD.
void BuildShop(Node& scene);
