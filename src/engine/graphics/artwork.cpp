#include "engine/graphics/artwork.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/graphics/packed_bitmap.h"

namespace {

/// A level may be stretched this much before the next larger one is needed, so that a window that
/// pops in or a button that swells does not load a second one.
constexpr float kTolerableStretch = 1.1f;
constexpr float kLowestDensity = 1.f / 8;

int WholePixels(float length) { return static_cast<int>(std::floor(length + 0.5f)); }

Bitmap AtDensity(Bitmap full, Vec2 size, float density, float fullDensity) {
  if (density >= fullDensity) return full;
  return full.Resized(static_cast<int>(std::ceil(size.x * density)),
                      static_cast<int>(std::ceil(size.y * density)));
}

}  // namespace

Bitmap ArtworkPiece::Rasterise(float density) const {
  std::optional<Bitmap> full = LoadPackedPiece(file_, pixels_);
  if (!full) {
    Log::Error("Cannot read a piece of the picture {}", file_.string());
    return {};
  }
  const Vec2 size = Vec2(pixels_.width, pixels_.height) / fullDensity_;
  return AtDensity(std::move(*full), size, density, fullDensity_);
}

bool ArtworkPiece::RasteriseInRows(float density, RowSink& sink) const {
  if (density < fullDensity_) return Texture::RasteriseInRows(density, sink);
  if (StreamPackedPiece(file_, pixels_, sink)) return true;
  Log::Error("Cannot read a piece of the picture {}", file_.string());
  return false;
}

Bitmap Artwork::Rasterise(float density) const {
  std::optional<Bitmap> full = file.empty() ? pixels : LoadPackedBitmap(file);
  if (!full) {
    Log::Error("Cannot read the picture {}", file.string());
    return {};
  }
  return AtDensity(std::move(*full), size, density, fullDensity);
}

bool Artwork::RasteriseInRows(float density, RowSink& sink) const {
  if (file.empty() || density < fullDensity) return Texture::RasteriseInRows(density, sink);
  if (StreamPackedBitmap(file, sink)) return true;
  Log::Error("Cannot read the picture {}", file.string());
  return false;
}

float Artwork::LevelFor(float wanted) const {
  float density = fullDensity;
  while (density > kLowestDensity && density / 2 * kTolerableStretch >= wanted) density /= 2;
  return density;
}

void Artwork::CutPieces() {
  pieces.clear();
  if (file.empty() || !margins.Any()) return;
  const int width = static_cast<int>(std::ceil(size.x * fullDensity));
  const int height = static_cast<int>(std::ceil(size.y * fullDensity));
  const auto cut = CutOffMargins(width, height, WholePixels(margins.left * fullDensity),
                                 WholePixels(margins.top * fullDensity),
                                 WholePixels(margins.right * fullDensity),
                                 WholePixels(margins.bottom * fullDensity));
  if (cut.size() < 2) return;
  for (const PixelRect& piece : cut) {
    const Rect part{static_cast<float>(piece.x) / width,
                    static_cast<float>(height - piece.y - piece.height) / height,
                    static_cast<float>(piece.width) / width,
                    static_cast<float>(piece.height) / height};
    pieces.push_back(std::make_shared<ArtworkPiece>(file, piece, fullDensity, part));
  }
}

PictureLibrary::PictureLibrary() { AddFolder(Resources::Root() / "assets" / "art"); }

void PictureLibrary::AddFolder(const std::filesystem::path& folder) {
  const std::filesystem::path manifestFile = folder / "pictures.txt";
  std::ifstream manifest(manifestFile);
  if (!manifest) Log::Error("Cannot read {}", manifestFile.string());
  for (std::string line; std::getline(manifest, line);) {
    if (line.starts_with('#')) continue;
    std::istringstream fields(line);
    fields.imbue(std::locale::classic());
    auto picture = std::make_shared<Artwork>();
    Slice& borders = picture->borders;
    Slice& margins = picture->margins;
    std::string path;
    fields >> path >> picture->size.x >> picture->size.y >> picture->pivot.x >> picture->pivot.y >>
        picture->fullDensity >> borders.left >> borders.top >> borders.right >> borders.bottom >>
        margins.left >> margins.top >> margins.right >> margins.bottom;
    if (!fields || picture->size.x <= 0 || picture->size.y <= 0) {
      Log::Error("Bad line in {}: {}", manifestFile.string(), line);
      continue;
    }
    picture->file = folder / (path + ".pixels");
    picture->CutPieces();
    pictures_[path] = std::move(picture);
  }
}

std::shared_ptr<const Artwork> PictureLibrary::Find(const std::string& path) {
  if (const auto found = pictures_.find(path); found != pictures_.end()) return found->second;
  if (reported_.insert(path).second) Log::Error("Missing picture: {}", path);
  return nullptr;
}

void PictureLibrary::Unload(std::string_view path) {
  // The render device keeps pixels for as long as the very object that they were made from.
  const auto found = pictures_.find(path);
  if (found == pictures_.end()) return;
  auto copy = std::make_shared<Artwork>(*found->second);
  copy->CutPieces();
  found->second = std::move(copy);
}

void PictureLibrary::UnloadUnused() {
  for (const auto& [path, picture] : pictures_) {
    if (picture.use_count() == 1) Unload(path);
  }
}
