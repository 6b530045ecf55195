#pragma once

#include <string>

#include "engine/base/math.h"

class Node;
class TipStatePanel;

/// The tip manager and its window.
void BuildTips(Node& scene);
/// The label over a tip case, on its facility's world canvas.
TipStatePanel& BuildTipLabel(Node& worldCanvas, std::string name, Vec2 position);
