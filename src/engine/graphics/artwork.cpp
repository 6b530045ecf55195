/*
 * Supplies the pixels of pictures at the density that a draw needs. PictureLibrary turns manifest
 * lines into Artwork objects, and CutPieces splits those with margins into separately loaded
 * textures. Artwork and its pieces both read through PictureSource, which takes a stored level of
 * the packed file or shrinks the full size. LevelFor yields densities that are exact halvings, the
 * ones LevelOf can match to a stored level.
 */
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

// Rounds halves up, so 2.5 gives 3.
int WholePixels(float length) { return static_cast<int>(std::floor(length + 0.5f)); }

Bitmap AtDensity(Bitmap full, Vec2 size, float density, float fullDensity) {
  // Pictures are only ever shrunk; a higher density than the full one gets the full pixels.
  if (density >= fullDensity) return full;
  // Rounding up keeps a thin picture from shrinking to zero pixels: a height of 3 at density 0.25
  // gives 1.
  return full.Resized(static_cast<int>(std::ceil(size.x * density)),
                      static_cast<int>(std::ceil(size.y * density)));
}

/// The level of a built picture that has the density: how often the full density halves to it.
/// Nothing when none has.
std::optional<int> LevelOf(float density, float fullDensity) {
  constexpr int kMostHalvings = 16;
  if (density >= fullDensity) return 0;
  for (int halvings = 1; halvings <= kMostHalvings; ++halvings) {
    const float level = std::ldexp(fullDensity, -halvings);
    // Exact comparison works because halving a float only changes its exponent. With a full
    // density of 2, 0.5 is level 2, while 0.75 lies between levels and gives nothing.
    if (level == density) return halvings;
    if (level < density) break;
  }
  return std::nullopt;
}

}  // namespace

Bitmap PictureSource::Load(float density) const {
  const PackedPicture packed(file);
  const auto read = [&](int level) {
    return piece ? packed.Piece(level, *piece) : packed.Level(level);
  };
  // Level 0 is left to the read below. A smaller level that cannot be read is no error yet, as it
  // can still be made from the full size.
  if (const std::optional<int> level = LevelOf(density, fullDensity); level && *level > 0) {
    if (std::optional<Bitmap> made = read(*level)) return std::move(*made);
  }
  std::optional<Bitmap> full = read(0);
  if (!full) {
    Log::Error("Cannot read the picture {}", file.string());
    return {};
  }
  return AtDensity(std::move(*full), size, density, fullDensity);
}

bool PictureSource::Stream(float density, RowSink& sink) const {
  const PackedPicture packed(file);
  const std::optional<int> level = LevelOf(density, fullDensity);
  // A picture that is cut is put together first where it is drawn whole.
  const bool onePiece = piece || (packed.Has(0, 0) && !packed.Has(0, 1));
  if (level && onePiece && packed.Has(*level, piece.value_or(0))) {
    // A failure here is final: it does not go on to Load.
    if (packed.StreamPiece(*level, piece.value_or(0), sink)) return true;
    Log::Error("Cannot read the picture {}", file.string());
    return false;
  }
  Bitmap bitmap = Load(density);
  if (bitmap.Empty()) return false;
  // A sink that declines in Begin gets no rows, yet the result is true, since false means that the
  // picture could not be read.
  if (sink.Begin(bitmap.width, bitmap.height)) sink.Rows(0, bitmap);
  return true;
}

Bitmap Artwork::Rasterise(float density) const {
  if (!file.empty()) return Source().Load(density);
  return AtDensity(pixels, size, density, fullDensity);
}

bool Artwork::RasteriseInRows(float density, RowSink& sink) const {
  if (file.empty()) return Texture::RasteriseInRows(density, sink);
  return Source().Stream(density, sink);
}

PictureSource Artwork::Source() const { return {file, std::nullopt, size, fullDensity}; }

// With a full density of 2 and 1.05 wanted, density 1 will do, as it reaches 1.1 when stretched;
// 0.5 reaches only 0.55. Halving also ends once the density is at or below kLowestDensity.
float Artwork::LevelFor(float wanted) const {
  float density = fullDensity;
  while (density > kLowestDensity && density / 2 * kTolerableStretch >= wanted) density /= 2;
  return density;
}

// Reads file, size, margins and fullDensity, so these must be set first. Fractions and sizes are
// worked out from the full-density pixels, the same at whatever level a piece is later loaded.
void Artwork::CutPieces() {
  pieces.clear();
  if (file.empty() || !margins.Any()) return;
  const int width = static_cast<int>(std::ceil(size.x * fullDensity));
  const int height = static_cast<int>(std::ceil(size.y * fullDensity));
  const auto cut = CutOffMargins(
      width, height,
      {WholePixels(margins.left * fullDensity), WholePixels(margins.top * fullDensity),
       WholePixels(margins.right * fullDensity), WholePixels(margins.bottom * fullDensity)});
  // A single part would be the whole picture, which is drawn without pieces.
  if (cut.size() < 2) return;
  for (std::size_t index = 0; index < cut.size(); ++index) {
    const PixelRect& piece = cut[index];
    // Pixel rows count from the top and the fractions from the bottom: in a height of 100, a strip
    // of 20 at y 0 starts at 0.8.
    const Rect part{static_cast<float>(piece.x) / width,
                    static_cast<float>(height - piece.y - piece.height) / height,
                    static_cast<float>(piece.width) / width,
                    static_cast<float>(piece.height) / height};
    // The index is also the piece number asked of the file, so the order of CutOffMargins has to
    // match the packed order.
    const PictureSource source{file, static_cast<int>(index),
                               Vec2(piece.width, piece.height) / fullDensity, fullDensity};
    pieces.push_back(std::make_shared<ArtworkPiece>(source, part));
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
    // Numbers in the manifest use a decimal point, whatever the global locale is.
    fields.imbue(std::locale::classic());
    auto picture = std::make_shared<Artwork>();
    Slice& borders = picture->borders;
    Slice& margins = picture->margins;
    std::string path;
    fields >> path >> picture->size.x >> picture->size.y >> picture->pivot.x >> picture->pivot.y >>
        picture->fullDensity >> borders.left >> borders.top >> borders.right >> borders.bottom >>
        margins.left >> margins.top >> margins.right >> margins.bottom;
    // A line needs its path and all thirteen numbers. One that falls short, even an empty line, is
    // logged and skipped, and the rest still load.
    if (!fields || picture->size.x <= 0 || picture->size.y <= 0) {
      Log::Error("Bad line in {}: {}", manifestFile.string(), line);
      continue;
    }
    picture->file = folder / (path + ".pixels");
    picture->CutPieces();
    // A path that an earlier folder already added is replaced by the later one.
    pictures_[path] = std::move(picture);
  }
}

std::shared_ptr<const Artwork> PictureLibrary::Find(const std::string& path) {
  if (const auto found = pictures_.find(path); found != pictures_.end()) return found->second;
  // insert tells whether the path is new to the set, which keeps a picture asked for again and
  // again from filling the log.
  if (reported_.insert(path).second) Log::Error("Missing picture: {}", path);
  return nullptr;
}

void PictureLibrary::Unload(std::string_view path) {
  // The render device keeps pixels for as long as the very object that they were made from.
  const auto found = pictures_.find(path);
  if (found == pictures_.end()) return;
  // Sprites that hold the old object go on drawing from it, and it dies with the last of them.
  // Later calls to Find get the copy.
  auto copy = std::make_shared<Artwork>(*found->second);
  // The copy starts out sharing the old pieces, which would keep those textures alive, so it cuts
  // its own.
  copy->CutPieces();
  found->second = std::move(copy);
}

void PictureLibrary::UnloadUnused() {
  for (const auto& [path, picture] : pictures_) {
    // A count of 1 is the map's own reference. Unload swaps the value inside the entry and neither
    // adds nor removes one, so the loop can go on.
    if (picture.use_count() == 1) Unload(path);
  }
}
