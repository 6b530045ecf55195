#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"

class RowSink;

// The form in which built pictures are kept: a bitmap's own bytes, compressed with Zstandard. A
// backdrop loads within a frame, where a PNG of it takes three.
//
// A file holds its picture at its full size and at levels each half as wide and high as the one
// before, so that a smaller one is never made from the full size while the game runs. Every level
// is cut into the same pieces, each compressed on its own, so that a piece loads without the rest.

/// A rectangle of whole pixels, counted from the top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// The widths in pixels of strips along the edges.
struct PixelMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

/// A picture cut into its middle and the strips around it, which are as wide as the margins: up to
/// three rows of up to three pieces, row by row from the top. A margin of no width gives no strip,
/// nor does one that would leave no middle.
std::vector<PixelRect> CutOffMargins(int width, int height, const PixelMargins& margins);

/// Writes the bitmap and `halvings` smaller levels, each cut at the margins as they shrink with it.
/// Levels stop early where one would have no pixels or other pieces.
[[nodiscard]] bool SavePackedBitmap(const Bitmap& bitmap, const std::filesystem::path& file,
                                    const PixelMargins& margins = {}, int halvings = 0);

/// A packed file, read whole. Its pixels are unpacked when asked for.
class PackedPicture {
 public:
  /// Invalid for a file that is missing or damaged.
  explicit PackedPicture(const std::filesystem::path& file);

  bool Valid() const { return valid_; }
  /// Whether it holds the piece (counted as `CutOffMargins` gives them) of the level (0 is the
  /// full size).
  bool Has(int level, int piece) const { return Find(level, piece).has_value(); }
  /// Nothing when it has no such piece, or it is damaged.
  std::optional<Bitmap> Piece(int level, int piece) const;
  /// The same a few rows at a time, through a small buffer. False on failure, which may come after
  /// some rows.
  bool StreamPiece(int level, int piece, RowSink& sink) const;
  /// All pieces of the level together.
  std::optional<Bitmap> Level(int level) const;

 private:
  struct Entry {
    std::int32_t level = 0;
    std::int32_t piece = 0;
    PixelRect rect;
    std::uint32_t packedBytes = 0;
  };

  bool Parse();
  std::optional<std::size_t> Find(int level, int piece) const;

  std::string bytes_;
  std::vector<Entry> entries_;
  std::vector<std::size_t> offsets_;
  bool valid_ = false;
};

/// The full size, whole. Nothing for a file that is missing or damaged.
std::optional<Bitmap> LoadPackedBitmap(const std::filesystem::path& file);
