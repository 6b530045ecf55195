/*
 * Shapes a text only when needed and keeps separate layouts for drawing, for measuring on one line
 * and for measuring within a width. Shape remakes a kept layout when its box or the font revision
 * has changed, and changes of text or style empty them all. Alpha stays out of the layouts and is
 * applied as a tint in Draw, so a fade shapes nothing anew.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {
  color = style.color;
  style_.color.a = 1;
  raycastTarget = false;
}

Label& Label::SetText(std::string text) {
  if (text == text_) return *this;
  text_ = std::move(text);
  Invalidate();
  return *this;
}

TextStyle Label::Style() const {
  TextStyle style = style_;
  style.color = color;
  return style;
}

Label& Label::SetStyle(const TextStyle& style) {
  if (style == Style()) return *this;
  color = style.color;
  style_ = style;
  style_.color.a = 1;
  Invalidate();
  return *this;
}

Label& Label::SetFontSize(float size) {
  TextStyle style = Style();
  style.size = size;
  // Keeps the smallest size from exceeding the size: going from 40 with a minimum of 30 down to 20
  // lowers the minimum to 20 as well.
  style.minSize = std::min(style.minSize, size);
  return SetStyle(style);
}

int Label::CharacterCount() const {
  return (style_.richText ? RichText::Parse(text_) : RichText::Literal(text_)).CharacterCount();
}

Label& Label::SetVisibleCharacters(int count) {
  // The measuring layouts can stay, since hidden characters keep their places in the lines.
  if (std::exchange(style_.visibleCharacters, count) != count) drawn_ = {};
  return *this;
}

bool Label::Overflows() const {
  return !text_.empty() && Shape(drawn_, RectTr().Size()).Overflows();
}

void Label::Invalidate() {
  drawn_ = unwrapped_ = wrapped_ = {};
  PreferredSizeChanged();
}

const TextLayout& Label::Shape(Shaped& kept, Vec2 box) const {
  // Whole pixels, so that a fitted size that lost a hair to rounding does not wrap the text.
  box = glm::round(box);
  if (!kept.layout || kept.box != box || kept.fontRevision != Fonts::Revision()) {
    kept = {TextLayout::Make(text_, style_, box), box, Fonts::Revision()};
  }
  return *kept.layout;
}

Vec2 Label::PreferredSize(float maxWidth) const {
  if (text_.empty()) return {0, 0};
  return (maxWidth > 0 ? Shape(wrapped_, {maxWidth, 0}) : Shape(unwrapped_, {0, 0})).Size();
}

void Label::Draw(const Paint& paint) {
  if (text_.empty()) return;
  // `color` is a public field that can change without a setter, so the change is noticed here, and
  // only the drawn layout is dropped.
  if (const Color opaque = color.WithAlpha(1); std::exchange(style_.color, opaque) != opaque) {
    drawn_ = {};
  }
  const Color tint = paint.tint.WithAlpha(paint.tint.a * color.a);
  Shape(drawn_, paint.rect.Size()).Draw(paint.list, paint.toScreen, paint.rect, tint);
}
