#pragma once

#include <gmock/gmock.h>

#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"

/// An empty scene with an overlay canvas.
class ToolboxTest : public GameTest {
 protected:
  /// A rectangle about the middle of its parent.
  static RectTransform& Box(Node& parent, const char* name, Vec2 size, Vec2 offset = {0, 0}) {
    return AddRect(parent, name).At(Anchor::center, offset).SetSize(size);
  }

  /// The colour at a screen point, as 0xRRGGBB.
  static unsigned RgbAt(const Bitmap& shot, int x, int y) {
    return shot.pixels.at((shot.height - 1 - y) * shot.width + x) & 0xFFFFFF;
  }

  Node& root = Scenes::Root();
  Node& canvas = AddCanvas(root, "Canvas");
  /// Something to run routines on, and to own listeners.
  Component& host = root.AddChild("Host").Add<Component>();
};

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }
