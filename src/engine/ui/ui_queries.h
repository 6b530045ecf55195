#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

class Node;

// What is where on the screen: for tutorials that point at things, and for scripted play.

/// The node whose image, button or scroll view a press at this screen point lands on, or null.
Node* TopTargetAt(Vec2 point);

/// A rectangle's bounds on the screen, for any kind of canvas. A node without one, in the world or
/// on a canvas, gives an empty rectangle at its screen point.
Rect ScreenRectOf(const Node& node);

/// Whether a tap at this point is the node's: it lands in the node, or on the button that the node
/// is part of. For a node of the world, whether no UI is in the way.
bool TapReaches(const Node& node, Vec2 point);

/// Something that is shown and not wholly masked, off screen or faded out.
struct VisibleUi {
  Node* node = nullptr;
  /// The part of it that masks and the screen's edges leave.
  Rect rect;
  /// A label's text, or that of the first label inside a tappable.
  std::string text;
  /// For tappables: whether a tap at the middle of `rect` gets to it, and it is interactable.
  bool reachable = false;
};

/// Every node that takes presses, front canvas first and in tree order within a canvas.
std::vector<VisibleUi> VisibleTappables();
/// Every label that has a text, in the same order.
std::vector<VisibleUi> VisibleLabels();
