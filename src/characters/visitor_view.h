#pragma once

#include <string>

#include "engine/base/math.h"

class Node;

/// Lets the player tap a visitor anywhere on it, and a little beside.
void BuildVisitorCollider(Node& visitor, std::string tag);
/// A canvas that travels above a visitor's head. `size` is in pixels.
Node& BuildOverheadCanvas(Node& visitor, std::string name, Vec2 size);
