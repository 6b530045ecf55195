#pragma once

#include "../graphics/drawing_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

/// An overlay canvas on the small screen, and a hand to touch it with.
class UiTest : public DrawingTest {
 protected:
  /// A rectangle placed from its parent's bottom left.
  static RectTransform& Box(Node& parent, const char* name, Rect rect) {
    return AddRect(parent, name).At(Anchor::bottomLeft, rect.Min()).SetSize(rect.Size());
  }

  void Tap(Vec2 point) {
    input.QueuePress(point);
    input.QueueRelease(point);
    Frames(2);
  }

  /// Moves over `frames` frames and stays down.
  void PressAndMove(Vec2 from, Vec2 to, int frames = 5) {
    input.QueuePress(from);
    Frames(1);
    for (int frame = 1; frame <= frames; ++frame) {
      input.QueueMove(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
      Frames(1);
    }
  }

  void Lift() {
    input.QueueRelease(input.PointerPosition());
    Frames(1);
  }

  Input& input = Input::Instance();
  Node& canvas = AddCanvas(root, "Canvas");
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

MATCHER_P4(IsRect, x, y, width, height, "") {
  return Distance(arg.Min(), Vec2(x, y)) < 0.01f &&
         Distance(arg.Size(), Vec2(width, height)) < 0.01f;
}
