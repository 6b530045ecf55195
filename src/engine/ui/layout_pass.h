#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

/// Lays out a rectangle and the layout groups nested in it: lengths are measured from the inside
/// out, then handed out from the outside in. Widths go first, because wrapped text needs its width
/// to know its height.
class LayoutPass {
 public:
  static void Run(RectTransform& root);

  static float Length(const RectTransform& rect, Axis axis);
  /// Puts a child's left or top edge `start` from the same edge of its parent.
  static void Place(RectTransform& child, Axis axis, float start, float length);

 private:
  explicit LayoutPass(RectTransform& rect);

  void Measure(Axis axis);
  float ContentLength(Axis axis) const;
  void Arrange(Axis axis);

  RectTransform& rect_;
  const RectTransform::Parts& parts_;
  std::vector<RectTransform*> children_;
  std::vector<LayoutPass> childPasses_;
};
