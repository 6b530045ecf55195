#pragma once

#include <optional>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

/// Draws a sprite in the world with its pivot on the node, 100 of its pixels to a world unit.
class SpriteRenderer : public Renderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, SortingLayer layer = SortingLayer::object,
                          int order = 0);

  void Draw(DrawList& list, const Affine& worldToScreen) override;

  Sprite sprite;
  Color color{1, 1, 1, 1};
  bool flipX = false;
  /// In world units. Stretches the sprite about its pivot, keeping a nine-slice's borders.
  std::optional<Vec2> size;
};

/// A new child of `parent` that shows a sprite. The layer is that of most things, `object`.
SpriteRenderer& AddSprite(Node& parent, std::string name, Sprite sprite, Vec2 position = {0, 0},
                          SortingLayer layer = SortingLayer::object, int order = 0);
