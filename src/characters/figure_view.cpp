/*
 * Assembles the nodes of a figure: sorting and animation on the figure's own node, the scaled body
 * below, and the sprite below that.
 */
#include "characters/figure_view.h"

#include "characters/walker.h"
#include "engine/graphics/sprite_renderer.h"

void BuildFigureParts(Figure& figure) {
  Node& node = figure.GetNode();
  figure.sortingGroup = &node.Add<SortingGroup>();
  figure.body = &node.AddChild("Body").SetScale(kFigureScale);
  figure.spriteRdr = &AddSprite(*figure.body, "Sprite", {});
  figure.animator = &node.Add<Animator>();
  if (auto* walker = node.Parent()->Get<Walker>()) {
    // Replaces what `onJumped` held. The figure is held by reference and must outlive these calls.
    walker->onJumped = [&figure](Vec2 from) { figure.HopFrom(from); };
  }
}
