/*
 * Finds artwork for sprites by name and derives new sprites from pixels. A sprite carries a path,
 * a shared picture or both. The measuring methods all go through Resolve, which looks the path up
 * on first need and keeps the pointer, so later calls and later copies of that sprite skip the
 * lookup.
 */
#include "engine/graphics/sprite.h"

#include "engine/base/log.h"
#include "engine/base/record.h"
#include "engine/graphics/artwork.h"

Sprite Sprite::FromPixels(Bitmap pixels) {
  if (pixels.Empty()) return {};
  auto picture = std::make_shared<Artwork>();
  picture->size = Vec2(pixels.width, pixels.height);
  picture->pivot = picture->size / 2.f;
  picture->pixels = std::move(pixels);
  Sprite sprite;
  sprite.picture_ = std::move(picture);
  return sprite;
}

std::vector<Sprite> Sprite::Frames(std::string_view animation) {
  std::vector<Sprite> frames;
  while (true) {
    // The first number without a picture ends the list: with _0, _1 and _3 present, two frames
    // come back.
    Sprite frame(std::string(animation) + '_' + std::to_string(frames.size()));
    if (!frame.Exists()) break;
    frames.push_back(std::move(frame));
  }
  if (frames.empty()) Log::Error("Missing picture: {}_0", animation);
  return frames;
}

bool Sprite::operator==(const Sprite& other) const {
  // Equal paths are enough even if only one side has been resolved; the picture pointers decide
  // only between sprites without a path.
  return path_ == other.path_ && (!path_.empty() || picture_ == other.picture_);
}

bool Sprite::Exists() const { return picture_ || PictureLibrary::Instance().Has(path_); }

Vec2 Sprite::Size() const { return Resolve() ? picture_->size : Vec2(0, 0); }

Vec2 Sprite::Pivot() const { return Resolve() ? picture_->pivot : Vec2(0, 0); }

Rect Sprite::Bounds() const {
  if (!Resolve()) return {};
  return {-picture_->pivot.x, -picture_->pivot.y, picture_->size.x, picture_->size.y};
}

Slice Sprite::Borders() const { return Resolve() ? picture_->borders : Slice{}; }

Sprite Sprite::Inverted() const {
  if (!Resolve()) return {};
  auto picture = std::make_shared<Artwork>(*picture_);
  picture->pixels = picture_->Rasterise(picture_->fullDensity);
  picture->file.clear();
  picture->pieces.clear();
  // Alpha 0x40 gives 0xFF - 0x40 = 0xBF, and the multiplication copies it to all four bytes:
  // 0xBFBFBFBF, white premultiplied by its alpha.
  for (std::uint32_t& pixel : picture->pixels.pixels) pixel = (0xFF - (pixel >> 24)) * 0x01010101;
  Sprite sprite;
  sprite.picture_ = std::move(picture);
  return sprite;
}

const Artwork* Sprite::Resolve() const {
  // A null result is not remembered, so a missing picture is looked up again at the next call.
  if (!picture_ && !path_.empty()) picture_ = PictureLibrary::Instance().Find(path_);
  return picture_.get();
}

bool FromJson(const Json& json, Sprite& sprite, JsonError& error) {
  std::string path;
  if (!FromJson(json, path, error)) return false;
  sprite = std::move(path);
  return true;
}
