/*
 * Stores a bitmap as separately compressed pieces at several halved sizes, and reads back a piece,
 * a stream of rows or a whole level. Saving cuts each level along the same margins, so a piece
 * number means the same area of the picture at every level stored. Reading loads the whole file
 * into memory and checks its table once in Parse; Find then refuses lookups in a file that did not
 * pass, which guards both Piece and StreamPiece. The pixels themselves are checked only when a
 * piece is decompressed.
 */
#include "engine/graphics/packed_bitmap.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>

#include "engine/graphics/texture.h"

// Stored in the machine's own byte order, as the pixels are: the number of entries, a table of
// them (level, piece, rectangle within the level, compressed size), and then each entry's
// compressed pixels in the order of the table.

namespace {

constexpr int kCompressionLevel = 9;
constexpr int kLongestSide = 16384;
constexpr std::int32_t kMostEntries = 256;
/// A band small enough to stay in the processor's cache on its way to the back end.
constexpr std::size_t kBandBytes = std::size_t{256} << 10;

bool Inside(const PixelRect& piece, int width, int height) {
  // Comparing with `width - piece.width` avoids adding two numbers from a file, whose sum could
  // overflow.
  return piece.x >= 0 && piece.y >= 0 && piece.width > 0 && piece.height > 0 &&
         piece.x <= width - piece.width && piece.y <= height - piece.height;
}

/// The piece's rows of a bitmap, one after the other.
std::vector<std::uint32_t> PixelsOf(const Bitmap& bitmap, const PixelRect& piece) {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(piece.width) * piece.height);
  for (int row = piece.y; row < piece.y + piece.height; ++row) {
    const auto start = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width;
    pixels.insert(pixels.end(), start + piece.x, start + piece.x + piece.width);
  }
  return pixels;
}

int Halved(int length, int halvings) {
  // Adding half the divisor rounds to the nearest: 10 halved twice is (10 + 2) >> 2 = 3. With no
  // halvings nothing is added and the length stays as it is.
  return static_cast<int>((static_cast<std::int64_t>(length) + (1 << halvings) / 2) >> halvings);
}

}  // namespace

std::vector<PixelRect> CutOffMargins(int width, int height, const PixelMargins& margins) {
  const auto edges = [](int length, int before, int after) {
    std::vector<int> result{0};
    for (const int cut : {before, length - after}) {
      // A cut that is not past the previous one, or reaches the end, is dropped, so no piece is
      // empty. A length of 100 with margins 10 and 20 gives 0, 10, 80, 100; with 60 and 60 the
      // second cut, at 40, is dropped.
      if (cut > result.back() && cut < length) result.push_back(cut);
    }
    result.push_back(length);
    return result;
  };
  if (width <= 0 || height <= 0) return {};
  const std::vector<int> xs = edges(width, margins.left, margins.right);
  const std::vector<int> ys = edges(height, margins.top, margins.bottom);
  std::vector<PixelRect> pieces;
  for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
    for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
      // Pieces run left to right and then top to bottom; their index in this list is the piece
      // number in the file.
      pieces.push_back({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
    }
  }
  return pieces;
}

bool SavePackedBitmap(const Bitmap& bitmap, const std::filesystem::path& file,
                      const PixelMargins& margins, int halvings) {
  if (bitmap.Empty() || bitmap.width > kLongestSide || bitmap.height > kLongestSide) return false;
  struct Packed {
    std::int32_t level;
    std::int32_t piece;
    PixelRect rect;
    std::string bytes;
  };
  std::vector<Packed> entries;
  const std::size_t pieceCount = CutOffMargins(bitmap.width, bitmap.height, margins).size();
  Bitmap level = bitmap;
  for (int halved = 0; halved <= halvings; ++halved) {
    // Each level is made from the one before, rounding up, so a side never falls below 1.
    if (halved > 0) level = level.Resized((level.width + 1) / 2, (level.height + 1) / 2);
    const PixelMargins scaled{Halved(margins.left, halved), Halved(margins.top, halved),
                              Halved(margins.right, halved), Halved(margins.bottom, halved)};
    const std::vector<PixelRect> pieces = CutOffMargins(level.width, level.height, scaled);
    // When a margin shrinks away, the cut yields fewer pieces and their numbers would no longer
    // match those of level 0. Saving then stops adding levels and keeps those already made.
    if (level.Empty() || pieces.size() != pieceCount) break;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
      const std::vector<std::uint32_t> rows = PixelsOf(level, pieces[index]);
      const std::span pixels(rows);
      std::string packed(ZSTD_compressBound(pixels.size_bytes()), '\0');
      const std::size_t size = ZSTD_compress(packed.data(), packed.size(), pixels.data(),
                                             pixels.size_bytes(), kCompressionLevel);
      if (ZSTD_isError(size)) return false;
      packed.resize(size);
      entries.push_back({halved, static_cast<std::int32_t>(index), pieces[index], packed});
    }
  }
  // This is checked before the file is opened, so a refused bitmap leaves an existing file
  // untouched.
  if (entries.size() > kMostEntries) return false;

  std::ofstream stream(file, std::ios::binary);
  const auto write = [&stream](const auto& value) {
    stream.write(reinterpret_cast<const char*>(&value), sizeof value);
  };
  write(static_cast<std::int32_t>(entries.size()));
  for (const Packed& entry : entries) {
    write(entry.level);
    write(entry.piece);
    write(entry.rect);
    write(static_cast<std::uint32_t>(entry.bytes.size()));
  }
  for (const Packed& entry : entries) stream << entry.bytes;
  stream.close();
  return stream.good();
}

PackedPicture::PackedPicture(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  // A file that can't be opened leaves this empty, and Parse then fails at the count.
  bytes_ = std::move(bytes).str();
  valid_ = Parse();
}

bool PackedPicture::Parse() {
  std::size_t at = 0;
  const auto read = [&](auto& value) {
    // `at` never passes the size, so the unsigned subtraction can't wrap around.
    if (bytes_.size() - at < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at, sizeof value);
    at += sizeof value;
    return true;
  };
  std::int32_t count = 0;
  // The count is bounded before it sizes the table, so a damaged file can't ask for a huge
  // allocation.
  if (!read(count) || count < 1 || count > kMostEntries) return false;
  entries_.resize(static_cast<std::size_t>(count));
  for (Entry& entry : entries_) {
    if (!read(entry.level) || !read(entry.piece) || !read(entry.rect) || !read(entry.packedBytes)) {
      return false;
    }
    if (!Inside(entry.rect, kLongestSide, kLongestSide)) return false;
  }
  for (const Entry& entry : entries_) {
    // Offsets are not stored in the file; they follow from adding up the sizes before them, and
    // share their index with the entries.
    offsets_.push_back(at);
    if (bytes_.size() - at < entry.packedBytes) return false;
    at += entry.packedBytes;
  }
  // Bytes left over after the last entry make the file invalid too.
  return at == bytes_.size();
}

std::optional<std::size_t> PackedPicture::Find(int level, int piece) const {
  if (!valid_) return std::nullopt;
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    if (entries_[index].level == level && entries_[index].piece == piece) return index;
  }
  return std::nullopt;
}

std::optional<Bitmap> PackedPicture::Piece(int level, int piece) const {
  const std::optional<std::size_t> index = Find(level, piece);
  if (!index) return std::nullopt;
  const Entry& entry = entries_[*index];
  Bitmap bitmap(entry.rect.width, entry.rect.height);
  const std::span pixels(bitmap.pixels);
  const std::size_t size = ZSTD_decompress(pixels.data(), pixels.size_bytes(),
                                           bytes_.data() + offsets_[*index], entry.packedBytes);
  // This also catches errors, because zstd reports them as values near the top of the range of
  // `size_t`, far above any piece's size.
  if (size != pixels.size_bytes()) return std::nullopt;
  return bitmap;
}

bool PackedPicture::StreamPiece(int level, int piece, RowSink& sink) const {
  const std::optional<std::size_t> index = Find(level, piece);
  if (!index) return false;
  const Entry& entry = entries_[*index];
  const int width = entry.rect.width;
  const int height = entry.rect.height;
  // A sink that declines the piece is not a failure, so nothing is decompressed and the result is
  // still true.
  if (!sink.Begin(width, height)) return true;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
  // A row 1024 wide takes 4096 bytes, so a band of 256 KiB holds 64 rows.
  const int bandRows = static_cast<int>(std::max<std::size_t>(kBandBytes / rowBytes, 1));
  Bitmap band(width, std::min(bandRows, height));

  const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(),
                                                                     &ZSTD_freeDCtx);
  if (!context) return false;
  ZSTD_inBuffer in{bytes_.data() + offsets_[*index], entry.packedBytes, 0};
  std::size_t left = 1;
  const auto decompress = [&](void* into, std::size_t bytes) {
    ZSTD_outBuffer out{into, bytes, 0};
    while (out.pos < out.size) {
      const std::size_t before = in.pos;
      // zstd returns 0 once the frame is complete and flushed; other values mean an error or that
      // more is to come.
      left = ZSTD_decompressStream(context.get(), &out, &in);
      // An early end, or input that runs out before the rows are whole, is a damaged file.
      if (ZSTD_isError(left) || (out.pos < out.size && (left == 0 || in.pos == before))) {
        return false;
      }
    }
    return true;
  };
  for (int row = 0; row < height; row += band.height) {
    // The last band is cut to the rows that remain: 150 rows in bands of 64 come as 64, 64 and 22.
    if (height - row < band.height) band = Bitmap(width, height - row);
    const std::span pixels(band.pixels);
    // Earlier bands have already reached the sink by now, so after a false result the caller must
    // discard what it received.
    if (!decompress(pixels.data(), pixels.size_bytes())) return false;
    sink.Rows(row, band);
  }
  // What may follow the last pixel in a frame is its end, which holds none.
  while (left != 0) {
    std::uint32_t spare = 0;
    ZSTD_outBuffer out{&spare, sizeof spare, 0};
    const std::size_t before = in.pos;
    left = ZSTD_decompressStream(context.get(), &out, &in);
    // Any further pixel is an error, and so is a call that consumes nothing while the frame is
    // unfinished; the latter also keeps the loop from running forever.
    if (ZSTD_isError(left) || out.pos > 0 || (left != 0 && in.pos == before)) return false;
  }
  // Input left after the frame's end means that the size in the table was wrong.
  return in.pos == in.size;
}

std::optional<Bitmap> PackedPicture::Level(int level) const {
  int width = 0;
  int height = 0;
  for (const Entry& entry : entries_) {
    if (entry.level != level) continue;
    // The level's size is not stored; it is the furthest right and bottom edge of its pieces. The
    // width stays 0 when the level has none.
    width = std::max(width, entry.rect.x + entry.rect.width);
    height = std::max(height, entry.rect.y + entry.rect.height);
  }
  if (!valid_ || width == 0) return std::nullopt;
  Bitmap bitmap(width, height);
  for (const Entry& entry : entries_) {
    if (entry.level != level) continue;
    const std::optional<Bitmap> piece = Piece(level, entry.piece);
    // One unreadable piece fails the whole level, rather than leaving a transparent hole.
    if (!piece) return std::nullopt;
    const PixelRect& rect = entry.rect;
    // A piece that covers the level is returned as it is, which saves copying its rows.
    if (rect.x == 0 && rect.y == 0 && rect.width == width && rect.height == height) return piece;
    for (int row = 0; row < rect.height; ++row) {
      const auto from = piece->pixels.begin() + static_cast<std::ptrdiff_t>(row) * rect.width;
      const auto to = static_cast<std::ptrdiff_t>(rect.y + row) * width + rect.x;
      std::copy(from, from + rect.width, bitmap.pixels.begin() + to);
    }
  }
  return bitmap;
}

std::optional<Bitmap> LoadPackedBitmap(const std::filesystem::path& file) {
  // Level 0 is the full size. The compressed bytes are freed on return, as the bitmap owns its own
  // pixels.
  return PackedPicture(file).Level(0);
}
