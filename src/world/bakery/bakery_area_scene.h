#pragma once

class Node;

/// The bakery: its room, furniture slots and waypoints, and its own controls.
void BuildBakeryArea(Node& scene);
