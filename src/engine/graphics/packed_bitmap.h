#pragma once

#include <filesystem>
#include <optional>

#include "engine/graphics/bitmap.h"

// The form in which built pictures are kept: a bitmap's own bytes, compressed with Zstandard. A
// backdrop loads within a frame, where a PNG of it takes three.

[[nodiscard]] bool SavePackedBitmap(const Bitmap& bitmap, const std::filesystem::path& file);
/// Nothing for a file that is missing or damaged.
std::optional<Bitmap> LoadPackedBitmap(const std::filesystem::path& file);
