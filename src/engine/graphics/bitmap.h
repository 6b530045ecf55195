#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

/// Pixels in memory: premultiplied 0xAARRGGBB, the top row first.
struct Bitmap {
  Bitmap() = default;
  /// All transparent. A negative size counts as zero.
  Bitmap(int width, int height);

  static std::optional<Bitmap> LoadPng(const std::filesystem::path& file);

  bool Empty() const { return pixels.empty(); }
  /// The straight colour at a column and a row counted from the top; transparent outside.
  Color At(int column, int row) const;
  /// A smoothly filtered copy of another size.
  Bitmap Resized(int newWidth, int newHeight) const;

  /// The bytes of a PNG file; empty for an empty bitmap.
  std::string EncodePng() const;
  [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};
