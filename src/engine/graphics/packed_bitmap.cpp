#include "engine/graphics/packed_bitmap.h"

#include <zstd.h>

#include <fstream>
#include <span>
#include <sstream>

namespace {

constexpr int kCompressionLevel = 9;
constexpr int kLongestSide = 16384;

/// Stored in the machine's own byte order, as the pixels are.
struct Header {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

}  // namespace

bool SavePackedBitmap(const Bitmap& bitmap, const std::filesystem::path& file) {
  const std::span pixels(bitmap.pixels);
  std::string packed(ZSTD_compressBound(pixels.size_bytes()), '\0');
  const std::size_t size = ZSTD_compress(packed.data(), packed.size(), pixels.data(),
                                         pixels.size_bytes(), kCompressionLevel);
  if (ZSTD_isError(size)) return false;
  packed.resize(size);

  const Header header{bitmap.width, bitmap.height};
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(&header), sizeof header) << packed;
  stream.close();
  return stream.good();
}

std::optional<Bitmap> LoadPackedBitmap(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  Header header;
  if (!stream.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (header.width > kLongestSide || header.height > kLongestSide) return std::nullopt;
  std::ostringstream rest;
  rest << stream.rdbuf();
  const std::string_view packed = rest.view();

  Bitmap bitmap(header.width, header.height);
  const std::span pixels(bitmap.pixels);
  const std::size_t size =
      ZSTD_decompress(pixels.data(), pixels.size_bytes(), packed.data(), packed.size());
  if (size != pixels.size_bytes()) return std::nullopt;
  return bitmap;
}
