#include "engine/text/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/cairo_bitmap.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"
#include "engine/text/text_cache.h"

namespace {

/// Keeps smoothed edges off the texture's border, in logical pixels.
constexpr float kMargin = 4;
constexpr float kLongestTextureSide = 4096;
/// Scaled or turned text cannot sit on the pixel grid, and needs finer pixels to look as sharp.
constexpr float kOversampling = 1.3f;
constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 3;
/// Text that is upright and at most this much larger keeps the pixels that it has at rest, so that
/// a window that pops in or a button that swells does not rasterise its words again.
constexpr float kTolerableStretch = 1.1f;

bool OnlyMoves(const Affine& transform) {
  constexpr float kTolerance = 0.001f;
  return glm::distance(transform.xAxis, Vec2(1, 0)) < kTolerance &&
         glm::distance(transform.yAxis, Vec2(0, 1)) < kTolerance;
}

/// In steps of half an octave, so that a text that grows is rasterised only a few times.
float OversampledScale(const Affine& transform) {
  constexpr float kTolerance = 0.001f;
  const float scale = std::max(glm::length(transform.xAxis), glm::length(transform.yAxis));
  const float wanted = std::fmin(std::fmax(scale, kSmallestScale), kLargestScale) * kOversampling;
  const float oversampled = std::exp2(std::ceil(std::log2(wanted) * 2) / 2);
  const bool upright =
      std::abs(transform.xAxis.y) < kTolerance && std::abs(transform.yAxis.x) < kTolerance;
  return upright && scale <= kTolerableStretch ? std::fmin(oversampled, 1) : oversampled;
}

void SetSource(cairo_t* context, Color color) {
  cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

/// A text block that is its own texture. Inline sprites are drawn over it.
class ShapedText final : public TextLayout, public Texture {
 public:
  ShapedText(TextBlock block, const TextStyle& style) : block_(std::move(block)), style_(style) {
    MeasureInk();
  }

  Vec2 Size() const override { return glm::ceil(block_.size); }
  float FontSize() const override { return block_.fontSize; }
  int LineCount() const override { return block_.lineCount; }
  bool Overflows() const override { return block_.overflows; }
  int MissingGlyphs() const override {
    return pango_layout_get_unknown_glyphs_count(block_.layout.get());
  }

  void Draw(DrawList& list, const Affine& toScreen, const Rect& rect, Color tint) const override {
    const Vec2 spare = Vec2(rect.width, rect.height) - block_.size;
    const Vec2 topLeft(rect.x + spare.x * LeftShare(style_.align),
                       rect.y + rect.height - spare.y * TopShare(style_.verticalAlign));
    const Affine blockToScreen = toScreen * Affine::Translation(topLeft);
    if (!block_.glyphs.empty()) DrawGlyphs(list, blockToScreen, tint);
    for (const TextBlock::Icon& icon : block_.icons) {
      const Vec2 corner = Vec2(icon.center.x, -icon.center.y) - icon.size / 2.f;
      list.Draw(icon.sprite, blockToScreen, {corner.x, corner.y, icon.size.x, icon.size.y}, tint);
    }
  }

  // Glyphs are filled as paths: Cairo would round their positions, and miss the outline.
  Bitmap Rasterise(float density) const override {
    const glm::ivec2 pixels(glm::ceil(inkSize_ * density));
    Bitmap bitmap(pixels.x, pixels.y);
    const CairoContext owner = PaintInto(bitmap);
    cairo_t* context = owner.get();
    cairo_scale(context, density, density);
    const auto trace = [&](const TextBlock::Glyphs& glyphs) {
      const Vec2 at = glyphs.baseline - inkTopLeft_;
      cairo_move_to(context, at.x, std::round(at.y * density) / density);
      cairo_save(context);
      cairo_scale(context, block_.Scale(), block_.Scale());
      pango_cairo_glyph_string_path(context, glyphs.run->item->analysis.font, glyphs.run->glyphs);
      cairo_restore(context);
    };

    if (style_.outlineWidth > 0) {
      std::ranges::for_each(block_.glyphs, trace);
      SetSource(context, style_.outlineColor);
      cairo_set_line_width(context, 2 * OutlineWidth());
      cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(context);
    }
    for (const TextBlock::Glyphs& glyphs : block_.glyphs) {
      trace(glyphs);
      SetSource(context, glyphs.color);
      cairo_fill(context);
    }
    return bitmap;
  }

 private:
  /// The outline shrinks with the letters.
  float OutlineWidth() const {
    return std::max(style_.outlineWidth, 0.f) * block_.fontSize / std::max(style_.size, 1.f);
  }

  void MeasureInk() {
    if (block_.glyphs.empty()) return;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const TextBlock::Glyphs& glyphs : block_.glyphs) {
      PangoRectangle ink;
      pango_glyph_string_extents(glyphs.run->glyphs, glyphs.run->item->analysis.font, &ink,
                                 nullptr);
      const Vec2 corner = glyphs.baseline + Vec2(block_.FromPango(ink.x), block_.FromPango(ink.y));
      low = glm::min(low, corner);
      high =
          glm::max(high, corner + Vec2(block_.FromPango(ink.width), block_.FromPango(ink.height)));
    }
    const float margin = OutlineWidth() + kMargin;
    inkTopLeft_ = low - margin;
    inkSize_ = high + margin - inkTopLeft_;
  }

  void DrawGlyphs(DrawList& list, const Affine& blockToScreen, Color tint) const {
    Affine toScreen = blockToScreen * Affine::Translation({inkTopLeft_.x, -inkTopLeft_.y});
    float density = list.PixelScale();
    if (OnlyMoves(toScreen)) {
      toScreen = Affine::Translation(glm::round(toScreen.origin * density) / density);
    } else {
      density *= OversampledScale(toScreen);
    }
    density = std::min(density, (kLongestTextureSide - 1) / std::max(inkSize_.x, inkSize_.y));
    const Vec2 size = glm::ceil(inkSize_ * density) / density;
    list.DrawTexture(*this, density, toScreen, {0, -size.y, size.x, size.y}, tint);
  }

  TextBlock block_;
  TextStyle style_;
  Vec2 inkTopLeft_{0, 0};
  Vec2 inkSize_{0, 0};
};

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Make(std::string_view text, const TextStyle& style,
                                                   Vec2 box) {
  box = Vec2(std::fmax(box.x, 0.f), std::fmax(box.y, 0.f));
  TextCache& cache = TextCache::Instance();
  std::shared_ptr<const TextLayout>& layout = cache.Slot({std::string(text), style, box});
  if (!layout) layout = std::make_shared<ShapedText>(cache.typesetter.Fit(text, style, box), style);
  return layout;
}
