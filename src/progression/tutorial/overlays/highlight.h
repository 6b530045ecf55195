#pragma once

#include <concepts>
#include <functional>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class Image;
class Sprite;

/// What a step points at, on a canvas or in the world: a node of the scene, or a way to find one
/// that comes and goes.
class TutorialTarget {
 public:
  TutorialTarget() = default;
  TutorialTarget(Node* node) : find_([node] { return node; }) {}
  TutorialTarget(Node& node) : TutorialTarget(&node) {}
  template <std::invocable Find>
  TutorialTarget(Find find) : find_(std::move(find)) {}

  /// Null unless it is there and shown.
  Node* Find() const;

  /// From a thing of the world to the middle of its highlight, in world units.
  Vec2 offset{0, 0};
  /// For when the hand would hide something below it.
  bool pointFromAbove = false;

 private:
  std::function<Node*()> find_;
};

/// Keeps a frame and a pointing hand on a target, which may still be sliding or walking into place.
class TutorialHighlight : public Component {
 public:
  /// A `size` of zero means that of the target's own rectangle, which a thing of the world lacks.
  void Show(const TutorialTarget& target, Vec2 size, bool usePointer);
  void SetShape(const Sprite& shape, float pixelPerUnit);

  /// The hole, or the panel that stands in for the target. Null where there is only a hand.
  Image* touchImg = nullptr;
  Node* pointerRectTr = nullptr;
  /// Between the target's edge and the frame.
  float margin = 0;
  /// The room that the hand needs. Near an edge of the screen it comes from the other side.
  float pointerLength = 0;

 private:
  void LateUpdate() override { Place(); }
  void Place();

  Handle<Node> target_;
  Vec2 offset_{0, 0};
  Vec2 size_{0, 0};
  bool fromAbove_ = false;
};
