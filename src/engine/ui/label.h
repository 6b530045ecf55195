#pragma once

#include <memory>
#include <string>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

class TextLayout;

/// A rich text in a rectangle. Nothing is shaped until it is first drawn or measured, and setting
/// the text that it already has costs nothing. Its `color` starts as the style's and replaces it;
/// a change of alpha alone is free, so fade with that.
class Label : public Graphic {
 public:
  static constexpr int kAllCharacters = -1;

  explicit Label(std::string text = {}, const TextStyle& style = {});

  const std::string& Text() const { return text_; }
  Label& SetText(std::string text);

  /// The style, with the label's present colour.
  TextStyle Style() const;
  Label& SetStyle(const TextStyle& style);
  Label& SetFontSize(float size);

  /// Code points in the text, not counting tags.
  int CharacterCount() const;
  /// Shows only the first characters, for typing. The lines stay as the whole text has them.
  Label& SetVisibleCharacters(int count);
  int VisibleCharacters() const { return style_.visibleCharacters; }

  /// Whether the text exceeds the rectangle even at its smallest size.
  bool Overflows() const;

  void Draw(const Paint& paint) override;
  Vec2 PreferredSize(float maxWidth) const override;

 private:
  /// A layout and the box it was made for.
  struct Shaped {
    std::shared_ptr<const TextLayout> layout;
    Vec2 box{0, 0};
    int fontRevision = 0;
  };

  const TextLayout& Shape(Shaped& kept, Vec2 box) const;
  void Invalidate();

  std::string text_;
  TextStyle style_;
  mutable Shaped drawn_;
  /// On one line, and within the width that a fitter allows.
  mutable Shaped unwrapped_;
  mutable Shaped wrapped_;
};
