#pragma once

#include <optional>

#include "engine/graphics/affine.h"
#include "engine/ui/anchor.h"

/// The smallest upright rectangle that holds `rect` once transformed.
Rect TransformedBounds(const Affine& transform, const Rect& rect);
/// The point that `transform` carries to `point`; none when it flattens everything.
std::optional<Vec2> Untransformed(const Affine& transform, Vec2 point);
/// A negative padding grows it.
Rect Inset(const Rect& rect, Padding padding);
