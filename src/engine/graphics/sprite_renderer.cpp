/*
 * Places a sprite on its node, either at its natural size or stretched to `size`, and hands it to
 * the draw list in sprite pixels.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/draw_list.h"
#include "engine/scene/node.h"

SpriteRenderer::SpriteRenderer(Sprite sprite, SortingLayer layer, int order)
    : sprite(std::move(sprite)) {
  SetSorting(layer, order);
}

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) {
  if (!sprite.Resolve()) return;
  const Vec2 pixelsToUnits = Vec2(flipX ? -1 : 1, 1) / kPixelsPerUnit;
  const Affine toScreen = worldToScreen * LocalToWorld(GetNode()) * Affine::Scaling(pixelsToUnits);
  if (!size) return list.Draw(sprite, toScreen, color);

  const Vec2 pixels = *size * kPixelsPerUnit;
  // The pivot's share of the sprite is kept. A 200 by 100 sprite pivoted at its centre with a size
  // of 3 by 1 units gives pixels (300, 100) and corner (-150, -50), so the pivot stays on the
  // node.
  const Vec2 corner = -sprite.Pivot() / sprite.Size() * pixels;
  list.DrawSliced(sprite, toScreen, {corner.x, corner.y, pixels.x, pixels.y}, color);
}

SpriteRenderer& AddSprite(Node& parent, std::string name, Sprite sprite, Vec2 position,
                          SortingLayer layer, int order) {
  Node& node = parent.AddChild(std::move(name), position);
  return node.Add<SpriteRenderer>(std::move(sprite), layer, order);
}
