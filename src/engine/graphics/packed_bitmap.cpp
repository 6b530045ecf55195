#include "engine/graphics/packed_bitmap.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/graphics/texture.h"

namespace {

constexpr int kCompressionLevel = 9;
constexpr int kLongestSide = 16384;
constexpr std::int32_t kMostPieces = 64;
/// A band small enough to stay in the processor's cache on its way to the back end.
constexpr std::size_t kBandBytes = std::size_t{256} << 10;

// Stored in the machine's own byte order, as the pixels are: a header, a table of pieces, and then
// each piece's compressed pixels in the order of the table.
struct Header {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t pieceCount = 0;
};

struct Entry {
  PixelRect rect;
  std::uint32_t packedBytes = 0;
};

bool Inside(const PixelRect& piece, int width, int height) {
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

/// A file read whole, and its table checked against its size.
class PackedFile {
 public:
  explicit PackedFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    bytes_ = std::move(bytes).str();
    valid_ = Parse();
  }

  bool Valid() const { return valid_; }
  int Width() const { return header_.width; }
  int Height() const { return header_.height; }
  const std::vector<Entry>& Entries() const { return entries_; }

  /// The index in the table of the piece that covers `rect`; nothing when there is none.
  std::optional<std::size_t> Find(const PixelRect& rect) const {
    if (!valid_) return std::nullopt;
    const auto found = std::ranges::find(entries_, rect, &Entry::rect);
    if (found == entries_.end()) return std::nullopt;
    return static_cast<std::size_t>(found - entries_.begin());
  }

  /// Hands one entry's pixels to the sink in bands.
  bool Stream(std::size_t index, RowSink& sink) const {
    const Entry& entry = entries_[index];
    const int width = entry.rect.width;
    const int height = entry.rect.height;
    if (!sink.Begin(width, height)) return true;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    const int bandRows = static_cast<int>(std::max<std::size_t>(kBandBytes / rowBytes, 1));
    Bitmap band(width, std::min(bandRows, height));

    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(),
                                                                       &ZSTD_freeDCtx);
    if (!context) return false;
    ZSTD_inBuffer in{bytes_.data() + offsets_[index], entry.packedBytes, 0};
    std::size_t left = 1;
    const auto decompress = [&](void* into, std::size_t bytes) {
      ZSTD_outBuffer out{into, bytes, 0};
      while (out.pos < out.size) {
        const std::size_t before = in.pos;
        left = ZSTD_decompressStream(context.get(), &out, &in);
        // An early end, or input that runs out before the rows are whole, is a damaged file.
        if (ZSTD_isError(left) || (out.pos < out.size && (left == 0 || in.pos == before))) {
          return false;
        }
      }
      return true;
    };
    for (int row = 0; row < height; row += band.height) {
      if (height - row < band.height) band = Bitmap(width, height - row);
      const std::span pixels(band.pixels);
      if (!decompress(pixels.data(), pixels.size_bytes())) return false;
      sink.Rows(row, band);
    }
    // What may follow the last pixel in a frame is its end, which holds none.
    while (left != 0) {
      std::uint32_t spare = 0;
      ZSTD_outBuffer out{&spare, sizeof spare, 0};
      const std::size_t before = in.pos;
      left = ZSTD_decompressStream(context.get(), &out, &in);
      if (ZSTD_isError(left) || out.pos > 0 || (left != 0 && in.pos == before)) return false;
    }
    return in.pos == in.size;
  }

  /// The whole picture, from all its pieces.
  std::optional<Bitmap> Assemble() const {
    if (!valid_) return std::nullopt;
    if (entries_.size() == 1 &&
        entries_[0].rect == PixelRect{0, 0, header_.width, header_.height}) {
      return Unpack(0);
    }
    Bitmap bitmap(header_.width, header_.height);
    for (std::size_t index = 0; index < entries_.size(); ++index) {
      const std::optional<Bitmap> piece = Unpack(index);
      if (!piece) return std::nullopt;
      const PixelRect& rect = entries_[index].rect;
      for (int row = 0; row < rect.height; ++row) {
        const auto from = piece->pixels.begin() + static_cast<std::ptrdiff_t>(row) * rect.width;
        const auto to = static_cast<std::ptrdiff_t>(rect.y + row) * bitmap.width + rect.x;
        std::copy(from, from + rect.width, bitmap.pixels.begin() + to);
      }
    }
    return bitmap;
  }

  /// The pixels of one entry of the table.
  std::optional<Bitmap> Unpack(std::size_t index) const {
    const Entry& entry = entries_[index];
    Bitmap bitmap(entry.rect.width, entry.rect.height);
    const std::span pixels(bitmap.pixels);
    const std::size_t size = ZSTD_decompress(pixels.data(), pixels.size_bytes(),
                                             bytes_.data() + offsets_[index], entry.packedBytes);
    if (size != pixels.size_bytes()) return std::nullopt;
    return bitmap;
  }

 private:
  template <class T>
  bool Read(std::size_t& at, T& value) const {
    if (bytes_.size() - at < sizeof value) return false;
    std::memcpy(&value, bytes_.data() + at, sizeof value);
    at += sizeof value;
    return true;
  }

  bool Parse() {
    std::size_t at = 0;
    if (!Read(at, header_)) return false;
    if (header_.width > kLongestSide || header_.height > kLongestSide) return false;
    if (header_.pieceCount < 1 || header_.pieceCount > kMostPieces) return false;
    entries_.resize(static_cast<std::size_t>(header_.pieceCount));
    for (Entry& entry : entries_) {
      if (!Read(at, entry) || !Inside(entry.rect, header_.width, header_.height)) return false;
    }
    for (const Entry& entry : entries_) {
      offsets_.push_back(at);
      if (bytes_.size() - at < entry.packedBytes) return false;
      at += entry.packedBytes;
    }
    return at == bytes_.size();
  }

  std::string bytes_;
  Header header_;
  std::vector<Entry> entries_;
  std::vector<std::size_t> offsets_;
  bool valid_ = false;
};

}  // namespace

std::vector<PixelRect> CutOffMargins(int width, int height, int left, int top, int right,
                                     int bottom) {
  const auto edges = [](int length, int before, int after) {
    std::vector<int> result{0};
    for (const int cut : {before, length - after}) {
      if (cut > result.back() && cut < length) result.push_back(cut);
    }
    result.push_back(length);
    return result;
  };
  if (width <= 0 || height <= 0) return {};
  const std::vector<int> xs = edges(width, left, right);
  const std::vector<int> ys = edges(height, top, bottom);
  std::vector<PixelRect> pieces;
  for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
    for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
      pieces.push_back({xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]});
    }
  }
  return pieces;
}

bool SavePackedBitmap(const Bitmap& bitmap, const std::filesystem::path& file,
                      std::span<const PixelRect> pieces) {
  const std::vector<PixelRect> whole{{0, 0, bitmap.width, bitmap.height}};
  if (pieces.empty()) pieces = whole;
  std::int64_t covered = 0;
  for (const PixelRect& piece : pieces) {
    if (!Inside(piece, bitmap.width, bitmap.height)) return false;
    covered += std::int64_t{piece.width} * piece.height;
  }
  if (covered != std::int64_t{bitmap.width} * bitmap.height || pieces.size() > kMostPieces) {
    return false;
  }

  std::vector<Entry> entries;
  std::string packed;
  for (const PixelRect& piece : pieces) {
    const std::vector<std::uint32_t> rows = PixelsOf(bitmap, piece);
    const std::span pixels(rows);
    std::string compressed(ZSTD_compressBound(pixels.size_bytes()), '\0');
    const std::size_t size = ZSTD_compress(compressed.data(), compressed.size(), pixels.data(),
                                           pixels.size_bytes(), kCompressionLevel);
    if (ZSTD_isError(size)) return false;
    entries.push_back({piece, static_cast<std::uint32_t>(size)});
    packed.append(compressed, 0, size);
  }

  const Header header{bitmap.width, bitmap.height, static_cast<std::int32_t>(pieces.size())};
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(&header), sizeof header);
  for (const Entry& entry : entries) {
    stream.write(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
  stream << packed;
  stream.close();
  return stream.good();
}

std::optional<Bitmap> LoadPackedBitmap(const std::filesystem::path& file) {
  return PackedFile(file).Assemble();
}

bool StreamPackedBitmap(const std::filesystem::path& file, RowSink& sink) {
  const PackedFile packed(file);
  if (!packed.Valid()) return false;
  if (const auto index = packed.Find({0, 0, packed.Width(), packed.Height()})) {
    return packed.Stream(*index, sink);
  }
  std::optional<Bitmap> whole = packed.Assemble();
  if (!whole) return false;
  if (sink.Begin(whole->width, whole->height)) sink.Rows(0, *whole);
  return true;
}

std::optional<Bitmap> LoadPackedPiece(const std::filesystem::path& file, const PixelRect& piece) {
  const PackedFile packed(file);
  const std::optional<std::size_t> index = packed.Find(piece);
  if (!index) return std::nullopt;
  return packed.Unpack(*index);
}

bool StreamPackedPiece(const std::filesystem::path& file, const PixelRect& piece, RowSink& sink) {
  const PackedFile packed(file);
  const std::optional<std::size_t> index = packed.Find(piece);
  return index && packed.Stream(*index, sink);
}
