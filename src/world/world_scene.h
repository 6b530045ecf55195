#pragma once

class Node;

/// The camera, the walkable floor, the bakery and the garden, the invite controls, and the
/// managers of them all. Other areas are added with areas/area_scene.h.
void BuildWorld(Node& scene);

/// The sequencer starts the game, so it is built last of all: everything else has started by then.
void BuildAreaMgr(Node& scene);
