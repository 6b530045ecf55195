#pragma once

#include "engine/graphics/affine.h"
#include "engine/ui/ui_component.h"

class DrawList;

/// What a rectangle shows; a node has at most one. Derive from it to draw a mesh of your own.
/// Disabling it hides it and leaves its children.
class Graphic : public UiComponent {
 public:
  /// Where and how a graphic is drawn in this frame.
  struct Paint {
    DrawList& list;
    Affine toScreen;  ///< From the node's own coordinates.
    Rect rect;        ///< In the node's own coordinates.
    Color tint;       ///< Group alpha and a disabled button's look: multiply `color` by it.
  };

  /// Called every frame in which it can be seen. Must not change the scene.
  virtual void Draw(const Paint& paint) = 0;
  /// The size that a SizeFitter gives it when it may be `maxWidth` wide (zero: any width).
  virtual Vec2 PreferredSize(float /*maxWidth*/) const { return {0, 0}; }

  void SetAlpha(float alpha) { color.a = alpha; }

  /// Multiplies an image; is the colour of a label's letters.
  Color color{1, 1, 1, 1};
  /// Whether it takes taps, even when fully transparent. True for images, false for labels.
  bool raycastTarget = true;
  /// Set it on a graphic that paints far outside its rectangle, so that it is never culled.
  bool paintsAnywhere = false;

 protected:
  /// Call when `PreferredSize` would answer differently.
  void PreferredSizeChanged() {
    if (RectTr().GetParts().sizeFitter) RectTr().MarkLayoutDirty();
  }
};
