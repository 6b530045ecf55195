#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/affine.h"

class Artwork;
class Sprite;
class Texture;

/// One frame as batches of textured triangles, back to front, in logical screen pixels (origin
/// bottom left, y up). Building one needs no window and loads no pixels.
///
/// Every call takes `toScreen`, which carries the caller's own pixels to the screen, and a straight
/// (not premultiplied) colour that multiplies the picture. Whatever is transparent, off screen or
/// clipped away is dropped here.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;                           ///< (0, 0) is the texture's top left.
    std::array<std::uint8_t, 4> rgba;  ///< Straight alpha.
  };

  /// A run of triangles that the back end draws with one call.
  struct Batch {
    const Texture* texture;  ///< Null for plain colour. The list keeps it alive.
    float density;
    Rect clip;
    int firstVertex;
    int vertexCount;
  };

  /// Empties the list and keeps its memory. `pixelScale` is device pixels to a logical pixel.
  void Begin(Vec2 screenSize, float pixelScale = 1);

  /// A rectangle of plain colour.
  void Fill(const Affine& toScreen, const Rect& rect, Color color);
  /// The sprite at its own size with its pivot at the origin.
  void Draw(const Sprite& sprite, const Affine& toScreen, Color color);
  /// The sprite stretched over `rect`.
  void Draw(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color);
  /// A part of the sprite, in fractions from its bottom left, stretched over `rect`. Without a
  /// sprite it is plain colour.
  void DrawPart(const Sprite& sprite, const Rect& part, const Affine& toScreen, const Rect& rect,
                Color color);
  /// Stretched over `rect` with its borders kept at `borderScale` times their size, or less where
  /// they would not fit.
  void DrawSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, Color color,
                  float borderScale = 1);
  /// A convex piece of the sprite as stretched over `rect`, for filled images. The corners run from
  /// (0, 0), the bottom left of `rect`, to (1, 1). They are drawn as a fan about the first, so a
  /// pie that starts at its centre works too. Without a sprite the piece is plain colour.
  void DrawPiece(const Sprite& sprite, const Affine& toScreen, const Rect& rect,
                 std::span<const Vec2> corners, Color color);
  /// A whole texture over `rect`, rasterised at `density`.
  void DrawTexture(const Texture& texture, float density, const Affine& toScreen, const Rect& rect,
                   Color color);

  /// Narrows drawing to a screen rectangle until the matching `PopClip`.
  void PushClip(const Rect& screenRect);
  void PopClip();
  const Rect& Clip() const { return clips_.back(); }

  Vec2 ScreenSize() const { return screenSize_; }
  float PixelScale() const { return pixelScale_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<Batch>& Batches() const { return batches_; }

  /// What shows where nothing is drawn.
  Color background{0, 0, 0, 1};

 private:
  struct Paint {
    const Texture* texture;
    float density;
    Color color;
    /// Set when the texture is a picture that is drawn in pieces.
    const Artwork* pieced = nullptr;
  };

  std::optional<Paint> PaintFor(const Sprite& sprite, const Affine& toScreen, Vec2 drawnSize,
                                Color color) const;
  void AddQuad(const Paint& paint, const Affine& toScreen, const Rect& rect, const Rect& part);
  void AddFan(const Paint& paint, const Affine& toScreen, const Rect& rect, const Rect& part,
              std::span<const Vec2> corners);

  Vec2 screenSize_{0, 0};
  float pixelScale_ = 1;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<std::shared_ptr<const Texture>> keptAlive_;
  std::vector<Rect> clips_{Rect{}};
};
