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

}  // namespace

Bitmap Artwork::Rasterise(float density) const {
  std::optional<Bitmap> full = file.empty() ? pixels : LoadPackedBitmap(file);
  if (!full) {
    Log::Error("Cannot read the picture {}", file.string());
    return {};
  }
  if (density >= fullDensity) return std::move(*full);
  return full->Resized(static_cast<int>(std::ceil(size.x * density)),
                       static_cast<int>(std::ceil(size.y * density)));
}

float Artwork::LevelFor(float wanted) const {
  float density = fullDensity;
  while (density > kLowestDensity && density / 2 * kTolerableStretch >= wanted) density /= 2;
  return density;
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
    std::string path;
    fields >> path >> picture->size.x >> picture->size.y >> picture->pivot.x >> picture->pivot.y >>
        picture->fullDensity >> borders.left >> borders.top >> borders.right >> borders.bottom;
    if (!fields || picture->size.x <= 0 || picture->size.y <= 0) {
      Log::Error("Bad line in {}: {}", manifestFile.string(), line);
      continue;
    }
    picture->file = folder / (path + ".pixels");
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
  if (found != pictures_.end()) found->second = std::make_shared<Artwork>(*found->second);
}

void PictureLibrary::UnloadUnused() {
  for (const auto& [path, picture] : pictures_) {
    if (picture.use_count() == 1) Unload(path);
  }
}
