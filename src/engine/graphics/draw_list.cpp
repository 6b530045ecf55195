/*
 * Turns drawing calls into one vertex array and a list of batches that refer to runs in it. Sprite
 * calls first go through PaintFor, which chooses the texture and its density; AddQuad then splits
 * pictures made of pieces, and AddFan writes the triangles, drops what misses the clip and extends
 * or opens a batch. Begin must start each frame, as it sets the screen size and the bottom entry
 * of the clip stack that the later steps rely on.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/artwork.h"

namespace {

constexpr Rect kWhole{0, 0, 1, 1};
/// Less of a picture's piece than this, in logical pixels, is not worth loading: it could cover no
/// pixel's centre. It allows for rounding where a piece ends at the edge of the screen.
constexpr float kSliver = 0.01f;

// Adding a half rounds to the nearest byte: 0.5 becomes 128.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
  return {rect.x + rect.width * fraction.x, rect.y + rect.height * fraction.y};
}

/// The four edges that cut one axis of a nine-slice in three.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  // A start of 0, a length of 100 and borders of 10 and 20 give 0, 10, 80 and 100.
  return {start, start + before, start + length - after, start + length};
}

}  // namespace

void DrawList::Begin(Vec2 screenSize, float pixelScale) {
  screenSize_ = screenSize;
  pixelScale_ = pixelScale;
  vertices_.clear();
  batches_.clear();
  keptAlive_.clear();
  // The whole screen is the bottom clip. PopClip never removes it, so Clip always has an entry to
  // return.
  clips_.assign(1, {0, 0, screenSize.x, screenSize.y});
}

void DrawList::Fill(const Affine& toScreen, const Rect& rect, Color color) {
  AddQuad({nullptr, 1, color}, toScreen, rect, kWhole);
}

void DrawList::Draw(const Sprite& sprite, const Affine& toScreen, Color color) {
  Draw(sprite, toScreen, sprite.Bounds(), color);
}

void DrawList::Draw(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color) {
  if (const auto paint = PaintFor(sprite, toScreen, {rect.width, rect.height}, color)) {
    AddQuad(*paint, toScreen, rect, kWhole);
  }
}

void DrawList::DrawPart(const Sprite& sprite, const Rect& part, const Affine& toScreen,
                        const Rect& rect, Color color) {
  if (!sprite) return Fill(toScreen, rect, color);
  if (part.width == 0 || part.height == 0) return;
  // Dividing by the part gives the size the whole sprite would have: half a sprite over 100 pixels
  // needs the detail of a sprite 200 wide.
  if (const auto paint = PaintFor(sprite, toScreen, rect.Size() / part.Size(), color)) {
    AddQuad(*paint, toScreen, rect, part);
  }
}

void DrawList::DrawSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect,
                          Color color, float borderScale) {
  const Slice borders = sprite.Borders();
  if (!borders.Any()) return Draw(sprite, toScreen, rect, color);
  if (rect.width <= 0 || rect.height <= 0) return;

  // Both axes shrink together, so that round corners stay round.
  const float across = borders.left + borders.right;
  const float down = borders.top + borders.bottom;
  // Borders of 20 and 20 on a rectangle 30 wide lower the scale to 0.75: both become 15, and the
  // middle column is left without width.
  if (across > 0) borderScale = std::min(borderScale, rect.width / across);
  if (down > 0) borderScale = std::min(borderScale, rect.height / down);

  const Vec2 size = sprite.Size();
  // The detail is chosen for the corners, which are drawn at the border scale, and not for the
  // stretched middle.
  const auto paint = PaintFor(sprite, toScreen, size * borderScale, color);
  const auto xs = Cuts(rect.x, rect.width, borders.left * borderScale, borders.right * borderScale);
  // The y axis points up here, so the bottom border comes first.
  const auto ys =
      Cuts(rect.y, rect.height, borders.bottom * borderScale, borders.top * borderScale);
  // The same cuts as fractions of the sprite. They use the unscaled borders, because shrinking a
  // border on screen doesn't change which part of the picture it shows.
  const auto us = Cuts(0, 1, borders.left / size.x, borders.right / size.x);
  const auto vs = Cuts(0, 1, borders.bottom / size.y, borders.top / size.y);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& x, const auto& y) {
        return Rect{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
      };
      AddQuad(*paint, toScreen, cell(xs, ys), cell(us, vs));
    }
  }
}

void DrawList::DrawPiece(const Sprite& sprite, const Affine& toScreen, const Rect& rect,
                         std::span<const Vec2> corners, Color color) {
  const auto paint = sprite ? PaintFor(sprite, toScreen, {rect.width, rect.height}, color)
                            : Paint{nullptr, 1, color};
  if (paint) AddFan(*paint, toScreen, rect, kWhole, corners);
}

void DrawList::DrawTexture(const Texture& texture, float density, const Affine& toScreen,
                           const Rect& rect, Color color) {
  AddQuad({&texture, density, color}, toScreen, rect, kWhole);
}

void DrawList::PushClip(const Rect& screenRect) {
  // Intersecting with the current clip means that a nested clip can narrow the area but never
  // widen it.
  clips_.push_back(Clip().Intersection(screenRect));
}

void DrawList::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

std::optional<DrawList::Paint> DrawList::PaintFor(const Sprite& sprite, const Affine& toScreen,
                                                  Vec2 drawnSize, Color color) const {
  const Artwork* picture = sprite.Resolve();
  if (!picture) return std::nullopt;
  const Vec2 stretch = glm::abs(drawnSize) / picture->size;
  // The axis that is enlarged more decides, so neither one lacks detail. A picture 100 wide over a
  // rectangle of 50, with an x axis of length 2, gives 0.5 * 2 = 1, which the pixel scale then
  // turns into device pixels.
  const float scale =
      std::max(glm::length(toScreen.xAxis) * stretch.x, glm::length(toScreen.yAxis) * stretch.y);
  const Artwork* pieced = picture->pieces.empty() ? nullptr : picture;
  return Paint{picture, picture->LevelFor(scale * pixelScale_), color, pieced};
}

void DrawList::AddQuad(const Paint& paint, const Affine& toScreen, const Rect& rect,
                       const Rect& part) {
  const Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // A mirrored part is rare enough to take the whole picture.
  if (!paint.pieced || part.width <= 0 || part.height <= 0) {
    return AddFan(paint, toScreen, rect, part, corners);
  }

  // Each piece draws the share of the part that lies on it, where that reaches into the clip.
  const Rect& clip = Clip();
  for (const auto& piece : paint.pieced->pieces) {
    const Rect shared = part.Intersection(piece->part);
    if (shared.width <= 0 || shared.height <= 0) continue;
    const auto within = [](const Rect& outer, const Rect& inner) {
      return Rect{(inner.x - outer.x) / outer.width, (inner.y - outer.y) / outer.height,
                  inner.width / outer.width, inner.height / outer.height};
    };
    const Rect at = within(part, shared);
    // The shared area is carried over as a fraction of the part. With the whole picture over a
    // rectangle 200 wide, a piece from 0.25 to 0.5 is drawn from 50 to 100.
    const Rect pieceRect{rect.x + at.x * rect.width, rect.y + at.y * rect.height,
                         at.width * rect.width, at.height * rect.height};
    Vec2 low(std::numeric_limits<float>::max());
    // The bounds start inside out, so the first corner sets both of them.
    Vec2 high = -low;
    for (const Vec2& corner : corners) {
      const Vec2 position = toScreen * PointIn(pieceRect, corner);
      low = glm::min(low, position);
      high = glm::max(high, position);
    }
    const Rect onScreen = clip.Intersection(Rect::FromCorners(low, high));
    if (onScreen.width < kSliver || onScreen.height < kSliver) continue;
    // The piece becomes the texture, with the density already chosen for the whole picture so that
    // neighbours match. Its `part` in the next call is relative to the piece, not to the picture.
    const Paint piecePaint{piece.get(), paint.density, paint.color};
    AddFan(piecePaint, toScreen, pieceRect, within(piece->part, shared), corners);
  }
}

void DrawList::AddFan(const Paint& paint, const Affine& toScreen, const Rect& rect,
                      const Rect& part, std::span<const Vec2> corners) {
  const Color& color = paint.color;
  const std::array rgba{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  if (rgba[3] == 0 || corners.size() < 3 || rect.width == 0 || rect.height == 0) return;

  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  const auto vertexAt = [&](Vec2 corner) {
    const Vec2 position = toScreen * PointIn(rect, corner);
    low = glm::min(low, position);
    high = glm::max(high, position);
    const Vec2 uv = glm::clamp(PointIn(part, corner), 0.f, 1.f);
    // Parts count from the bottom left but textures from the top left, so v is flipped. The clamp
    // before it keeps rounding from sampling outside the texture.
    return Vertex{position, {uv.x, 1 - uv.y}, rgba};
  };

  const std::size_t first = vertices_.size();
  const Vertex hub = vertexAt(corners[0]);
  Vertex previous = vertexAt(corners[1]);
  for (const Vec2& corner : corners.subspan(2)) {
    const Vertex next = vertexAt(corner);
    // Each further corner adds a triangle with the hub and the corner before it, so a quad takes
    // six vertices.
    vertices_.insert(vertices_.end(), {hub, previous, next});
    previous = next;
  }

  const Rect& clip = Clip();
  // The bounds are known only once vertexAt has seen all the corners, so the vertices are written
  // first and cut off again when the shape misses the clip.
  if (!clip.Overlaps(Rect::FromCorners(low, high))) return vertices_.resize(first);

  // Just the last batch is considered: joining an earlier one would break the back-to-front order,
  // and a batch needs its vertices in one unbroken run.
  const bool continuesBatch = !batches_.empty() && batches_.back().texture == paint.texture &&
                              batches_.back().density == paint.density &&
                              batches_.back().clip == clip;
  if (!continuesBatch) {
    batches_.push_back({paint.texture, paint.density, clip, static_cast<int>(first), 0});
    // Batches hold raw pointers, so the list shares ownership until the next Begin. The texture
    // must therefore already be owned by a `shared_ptr`.
    if (paint.texture) keptAlive_.push_back(paint.texture->shared_from_this());
  }
  batches_.back().vertexCount += static_cast<int>(vertices_.size() - first);
}
