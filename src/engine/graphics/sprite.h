#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

class Json;
class Artwork;
struct Bitmap;
struct JsonError;

/// The widths of a nine-slice picture's fixed borders, in logical pixels.
struct Slice {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// A light value that names a picture by its resource path ("food/croissant"); the default is no
/// picture. Making one loads nothing. Measuring or drawing a missing picture logs an error.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string path) : path_(std::move(path)) {}
  Sprite(const char* path) : path_(path) {}

  /// A sprite of one logical pixel to each pixel, pivoted at its centre. The pixels live as long
  /// as any copy of the sprite.
  static Sprite FromPixels(Bitmap pixels);
  /// The numbered frames of an animation: "figures/fox/walk" gives "figures/fox/walk_0" and so on.
  /// Logs an error when there are none.
  static std::vector<Sprite> Frames(std::string_view animation);

  const std::string& Path() const { return path_; }
  explicit operator bool() const { return !path_.empty() || picture_; }
  bool operator==(const Sprite& other) const;

  /// Whether there is such a picture. Logs nothing.
  bool Exists() const;
  /// In logical pixels; zero for no picture.
  Vec2 Size() const;
  /// In logical pixels from the bottom left corner.
  Vec2 Pivot() const;
  /// The picture's rectangle with its pivot at the origin, y up.
  Rect Bounds() const;
  Slice Borders() const;

  /// White wherever this one is transparent, and the other way round. Keep it: each call makes a
  /// new picture.
  Sprite Inverted() const;

  /// Null for no picture or a missing one.
  const Artwork* Resolve() const;

 private:
  std::string path_;
  mutable std::shared_ptr<const Artwork> picture_;
};

/// From its resource path.
bool FromJson(const Json& json, Sprite& sprite, JsonError& error);
