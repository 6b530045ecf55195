#pragma once

#include <string>

#include "engine/ui/anchor.h"

class Node;

namespace kit {

/// Where a widget goes in its parent, in pixels with y up. Inside a row, column or grid only its
/// size counts.
struct Spot {
  Vec2 anchorMin = Anchor::center;
  Vec2 anchorMax = Anchor::center;
  Vec2 pivot = Anchor::center;
  Vec2 position{0, 0};
  Vec2 sizeDelta{0, 0};
};

/// Centred, of this size.
Spot Size(float width, float height);
Spot Square(float side);
/// Its `point` lies on the same point of the parent, moved by `offset`.
Spot At(Vec2 point, Vec2 offset, Vec2 size);
/// Its centre lies on this point of the parent, moved by `offset`: for what overhangs an edge.
Spot On(Vec2 point, Vec2 offset, Vec2 size);
/// Covers the parent, less a margin.
Spot Fill(Padding margin = {});
/// A strip along one edge of the parent, less a margin.
Spot Dock(Edge edge, float thickness, Padding margin = {});

/// An empty rectangle. Its pivot is its centre, so it scales and is pointed at there.
Node& Box(Node& parent, std::string name, const Spot& spot = Fill());

}  // namespace kit
