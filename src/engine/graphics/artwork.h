#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/packed_bitmap.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/scene/singleton.h"

/// Where a built picture's pixels are: its file, and which piece of it when it is cut.
struct PictureSource {
  std::filesystem::path file;
  /// Nothing for the whole picture.
  std::optional<int> piece;
  /// In logical pixels.
  Vec2 size{0, 0};
  float fullDensity = 1;

  /// From the level of the file that has the density, or else made from the full size.
  Bitmap Load(float density) const;
  bool Stream(float density, RowSink& sink) const;
};

/// A part of a built picture that is loaded on its own.
class ArtworkPiece final : public Texture {
 public:
  ArtworkPiece(PictureSource source, const Rect& part) : part(part), source_(std::move(source)) {}

  Bitmap Rasterise(float density) const override { return source_.Load(density); }
  bool RasteriseInRows(float density, RowSink& sink) const override {
    return source_.Stream(density, sink);
  }

  /// Where it lies in the picture, in fractions from the bottom left.
  const Rect part;

 private:
  PictureSource source_;
};

/// What a sprite names: a picture's measures, and where its pixels come from.
class Artwork final : public Texture {
 public:
  Bitmap Rasterise(float density) const override;
  bool RasteriseInRows(float density, RowSink& sink) const override;
  /// The level to draw from when `wanted` device pixels cover each of the picture's own: the full
  /// density, halved as often as it stays sharp.
  float LevelFor(float wanted) const;
  /// Fills `pieces` from the margins, with new textures.
  void CutPieces();
  /// For a built picture.
  PictureSource Source() const;

  Vec2 size{0, 0};
  Vec2 pivot{0, 0};
  Slice borders;
  /// The strips, in logical pixels, that only some shapes of screen show.
  Slice margins;
  float fullDensity = 1;
  /// A built picture has a file; one made while the game runs has pixels.
  std::filesystem::path file;
  Bitmap pixels;
  /// For a built picture with margins: its middle and its strips, which are drawn in its place so
  /// that what is off screen is never loaded. Empty otherwise.
  std::vector<std::shared_ptr<const ArtworkPiece>> pieces;
};

/// Every built picture by its resource path, from the asset build's manifest.
class PictureLibrary : public Singleton<PictureLibrary> {
 public:
  PictureLibrary();

  /// Adds the pictures of a folder that the asset build wrote.
  void AddFolder(const std::filesystem::path& folder);
  bool Has(std::string_view path) const { return pictures_.contains(path); }
  /// Null for a missing picture, which is logged the first time.
  std::shared_ptr<const Artwork> Find(const std::string& path);

  /// Lets a picture's pixels go as soon as no sprite holds it. The next draw loads them again.
  void Unload(std::string_view path);
  /// The same for every picture that no sprite holds now.
  void UnloadUnused();

 private:
  std::map<std::string, std::shared_ptr<const Artwork>, std::less<>> pictures_;
  std::set<std::string> reported_;
};
