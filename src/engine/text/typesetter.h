#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/text/text_style.h"

struct RichText;
using PangoAttrList = struct _PangoAttrList;
using PangoContext = struct _PangoContext;
using PangoGlyphItem = struct _PangoGlyphItem;
using PangoLayout = struct _PangoLayout;

/// Lets a `unique_ptr` own Pango's objects.
struct GObjectDeleter {
  void operator()(void* object) const;
};
template <class T>
using GOwned = std::unique_ptr<T, GObjectDeleter>;

/// A text broken into lines at one size. Positions are from the block's top left, y down.
struct TextBlock {
  struct Glyphs {
    PangoGlyphItem* run;  ///< Owned by `layout`.
    Vec2 baseline;
    Color color;
  };
  struct Icon {
    Sprite sprite;
    Vec2 center;
    Vec2 size;
  };

  /// Every text is shaped at this size and then scaled, since each new size would cost Pango some
  /// milliseconds of font matching.
  static constexpr float kShapingSize = 64;

  float Scale() const { return fontSize / kShapingSize; }
  float FromPango(int units) const;

  GOwned<PangoLayout> layout;
  std::vector<Glyphs> glyphs;
  std::vector<Icon> icons;
  Vec2 size{0, 0};
  float fontSize = 0;
  int lineCount = 0;
  bool overflows = false;
};

/// Shapes and wraps text for one language. Pango breaks the lines; they are stacked here, so that
/// a label is equally high, with its baseline in the same place, whichever font supplies its
/// letters.
class Typesetter {
 public:
  explicit Typesetter(const std::string& language);

  /// At the largest size that fits the box. A side of zero sets no limit.
  TextBlock Fit(std::string_view markup, const TextStyle& style, Vec2 box) const;

  std::vector<Sprite> inlineSprites;

 private:
  enum class Breaking { between_words, anywhere };

  TextBlock Set(const RichText& text, const TextStyle& style, Vec2 box, float fontSize,
                Breaking breaking) const;
  PangoAttrList* Attributes(const RichText& text, const TextStyle& style) const;
  void StackLines(const RichText& text, const TextStyle& style, TextBlock& block) const;
  Sprite InlineSprite(int index) const;

  GOwned<PangoContext> context_;
  float extraLeading_ = 0;
};
