#pragma once

#include <memory>

#include "engine/graphics/bitmap.h"

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

/// Lets a `unique_ptr` own Cairo's objects.
struct CairoDeleter {
  void operator()(cairo_t* context) const;
  void operator()(cairo_surface_t* surface) const;
};
using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

/// A surface over the bitmap's own pixels, for reading.
CairoSurface SurfaceOver(const Bitmap& bitmap);
/// A context that paints into the bitmap.
CairoContext PaintInto(Bitmap& bitmap);
