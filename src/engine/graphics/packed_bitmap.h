#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"

class RowSink;

// The form in which built pictures are kept: a bitmap's own bytes, compressed with Zstandard. A
// backdrop loads within a frame, where a PNG of it takes three.
//
// A file holds its picture as one or more pieces, each compressed on its own, so that a piece can
// be loaded without the rest.

/// A rectangle of whole pixels, counted from the top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// A picture cut into its middle and the strips around it, which are as wide as the margins: up to
/// three rows of up to three pieces, row by row from the top. A margin of no width gives no strip,
/// nor does one that would leave no middle.
std::vector<PixelRect> CutOffMargins(int width, int height, int left, int top, int right,
                                     int bottom);

/// Writes the bitmap as the given pieces, which must tile it; as one piece when there are none.
[[nodiscard]] bool SavePackedBitmap(const Bitmap& bitmap, const std::filesystem::path& file,
                                    std::span<const PixelRect> pieces = {});
/// The whole picture. Nothing for a file that is missing or damaged.
std::optional<Bitmap> LoadPackedBitmap(const std::filesystem::path& file);
/// The same a few rows at a time, through a small buffer where the file holds it as one piece.
/// False on failure, which may come after some rows.
bool StreamPackedBitmap(const std::filesystem::path& file, RowSink& sink);
/// Only the piece that covers `piece` exactly. Nothing if the file has no such piece.
std::optional<Bitmap> LoadPackedPiece(const std::filesystem::path& file, const PixelRect& piece);
/// The same a few rows at a time, through a small buffer.
bool StreamPackedPiece(const std::filesystem::path& file, const PixelRect& piece, RowSink& sink);
