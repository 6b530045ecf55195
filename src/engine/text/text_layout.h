#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/affine.h"
#include "engine/text/text_style.h"

class DrawList;

/// A rich text, shaped, wrapped and shrunk for one box. It never changes: keep it until the text,
/// the style, the box or `Fonts::Revision()` does. Pixels are made when it first reaches a screen.
class TextLayout {
 public:
  /// A side of the box that is zero or less sets no limit. Recent layouts are shared, so asking
  /// again is cheap.
  static std::shared_ptr<const TextLayout> Make(std::string_view text, const TextStyle& style,
                                                Vec2 box = {0, 0});
  virtual ~TextLayout() = default;

  /// The room that the lines take, rounded up: a box of this size holds them without shrinking.
  virtual Vec2 Size() const = 0;
  /// The style's size after shrinking.
  virtual float FontSize() const = 0;
  virtual int LineCount() const = 0;
  /// Whether it exceeds the box even at its smallest. It is drawn whole all the same.
  virtual bool Overflows() const = 0;
  /// Characters that no installed font has.
  virtual int MissingGlyphs() const = 0;

  /// Draws it aligned inside `rect`. Fade with `tint` rather than with the style's colour, which
  /// would make new pixels every frame.
  virtual void Draw(DrawList& list, const Affine& toScreen, const Rect& rect,
                    Color tint = {1, 1, 1, 1}) const = 0;
};
