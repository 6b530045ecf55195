#pragma once

class Node;

/// The scene "Bakery": every feature's managers and screens, built in the order in which they
/// must wake. `AreaMgr` comes last, since it starts all the others.
void BuildBakeryScene(Node& scene);
