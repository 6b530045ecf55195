#pragma once

// For the engine's own source files only, since it brings in Cairo.
#include <cairo.h>

#include <memory>

#include "engine/graphics/bitmap.h"

struct CairoDeleter {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using CairoContext = std::unique_ptr<cairo_t, CairoDeleter>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

/// A surface over the bitmap's own pixels, for reading.
CairoSurface SurfaceOver(const Bitmap& bitmap);
/// A context that paints into the bitmap.
CairoContext PaintInto(Bitmap& bitmap);
