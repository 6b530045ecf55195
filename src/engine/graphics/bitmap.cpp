/*
 * Moves pixels between memory, PNG data and Cairo. SurfaceOver lends a bitmap's pixel vector to
 * Cairo without copying it, and PaintInto opens a painting context on such a surface, so loading
 * and resizing paint straight into the result. Both hold a raw pointer into the vector: the bitmap
 * must outlive them, and its pixels must not be reallocated meanwhile. Saving goes through
 * EncodePng, whose empty string also stands for a failed encoding.
 */
#include "engine/graphics/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <fstream>

#include "engine/graphics/cairo_bitmap.h"

void CairoDeleter::operator()(cairo_t* context) const { cairo_destroy(context); }
void CairoDeleter::operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }

CairoSurface SurfaceOver(const Bitmap& bitmap) {
  // Cairo takes a mutable pointer even for a surface that is just read, hence the cast; painting
  // on a surface made from a truly const bitmap would be undefined behaviour.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
  const int stride = bitmap.width * static_cast<int>(sizeof(std::uint32_t));
  return CairoSurface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width,
                                                          bitmap.height, stride));
}

CairoContext PaintInto(Bitmap& bitmap) {
  // The temporary surface is released at the end of this statement, but the context holds its own
  // reference and keeps it alive.
  return CairoContext(cairo_create(SurfaceOver(bitmap).get()));
}

// The parameters hide the members, so `this->` is needed to size the vector from the clamped
// values; it works because `pixels` is declared after them.
Bitmap::Bitmap(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height)) {}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& file) {
  const CairoSurface loaded(cairo_image_surface_create_from_png(file.c_str()));
  if (cairo_surface_status(loaded.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
  Bitmap bitmap(cairo_image_surface_get_width(loaded.get()),
                cairo_image_surface_get_height(loaded.get()));
  const CairoContext context = PaintInto(bitmap);
  // SOURCE copies colour and alpha as they are instead of blending; painting also converts a PNG
  // that was loaded in another pixel format.
  cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(context.get(), loaded.get(), 0, 0);
  cairo_paint(context.get());
  return bitmap;
}

Color Bitmap::At(int column, int row) const {
  if (column < 0 || column >= width || row < 0 || row >= height) return {0, 0, 0, 0};
  const std::uint32_t pixel = pixels[static_cast<std::size_t>(row) * width + column];
  const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF); };
  const float alpha = channel(24);
  if (alpha == 0) return {0, 0, 0, 0};
  // Dividing by alpha undoes the premultiplication: 0x80400000 has alpha 128 and red 64, which
  // gives red 0.5 and alpha about 0.5.
  return {channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  Bitmap result(newWidth, newHeight);
  if (Empty() || result.Empty()) return result;
  // The bilinear filter is fast, but skips pixels when it shrinks by more than half.
  if (newWidth * 2 < width || newHeight * 2 < height) {
    // Each pass at most halves a side, rounding up: 1000 to 100 goes through 500, 250 and 125.
    return Resized(std::max(newWidth, (width + 1) / 2), std::max(newHeight, (height + 1) / 2))
        .Resized(newWidth, newHeight);
  }
  const CairoContext context = PaintInto(result);
  cairo_scale(context.get(), static_cast<double>(newWidth) / width,
              static_cast<double>(newHeight) / height);
  cairo_set_source_surface(context.get(), SurfaceOver(*this).get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
  // Without padding, samples at the border would mix in transparency and the edges would fade.
  cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
  cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(context.get());
  return result;
}

std::string Bitmap::EncodePng() const {
  if (Empty()) return {};
  const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string bytes;
  const auto status = cairo_surface_write_to_png_stream(SurfaceOver(*this).get(), append, &bytes);
  return status == CAIRO_STATUS_SUCCESS ? bytes : std::string();
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  const std::string bytes = EncodePng();
  if (bytes.empty()) return false;
  std::ofstream stream(file, std::ios::binary);
  stream << bytes;
  // Closing flushes the buffer, so a write that fails late still shows in the result.
  stream.close();
  return stream.good();
}
