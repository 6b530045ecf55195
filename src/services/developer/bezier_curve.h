#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

/// Draws a cubic Bézier curve as dots, with its two handles. The key R throws the handles anew.
class BezierTest : public Renderer {
 public:
  /// `t` is kept within 0 to 1.
  Vec3 BezierPos(float t) const;
  void Reroll();
  void Draw(DrawList& list, const Affine& worldToScreen) override;

  std::array<Node*, 4> ctrPoints{};
  Sprite dot;
  Color dotColor;
  Color handleColor;

 private:
  void Update() override;
  void DrawHandle(DrawList& list, const Affine& worldToScreen, Vec2 from, Vec2 to) const;
};
