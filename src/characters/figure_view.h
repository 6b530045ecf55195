#pragma once

#include "characters/figure.h"
#include "engine/scene/node.h"

/// How large a figure's picture is drawn in the world.
inline constexpr float kFigureScale = 0.75f;
/// A sorting order of the `under_object` layer for what lines the lane: the front wall, the door
/// mat, ornaments. Whoever has not entered yet passes in front of it.
inline constexpr int kLaneSideOrder = -300;

/// Gives a figure its sprite, animator and sorting group.
void BuildFigureParts(Figure& figure);

/// Adds the looks to a character, sorted as one that is inside. If the character has a `Walker`
/// already, the figure hops when that jumps.
///
///     auto& walker = fox.Add<Walker>();
///     auto& figure = BuildFigure(fox);
///     figure.animator->AddFigure("figures/fox", {"idle", "walk"});
template <class T = Figure>
T& BuildFigure(Node& character) {
  T& figure = character.AddChild("Figure").Add<T>();
  BuildFigureParts(figure);
  return figure;
}
