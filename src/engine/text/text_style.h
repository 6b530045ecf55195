#pragma once

#include "engine/base/math.h"

enum class TextAlign { left, center, right };
enum class VerticalAlign { top, middle, bottom };

/// How much of the spare room goes to the left of the text, and how much above it.
constexpr float LeftShare(TextAlign align) { return static_cast<float>(align) / 2; }
constexpr float TopShare(VerticalAlign align) { return static_cast<float>(align) / 2; }

/// How a text is set. Lengths are logical pixels.
struct TextStyle {
  float size = 36;
  /// A text that does not fit its box shrinks, down to this size. Zero: it never shrinks.
  float minSize = 0;
  Color color{0, 0, 0, 1};
  /// How far the outline reaches beyond the letters. It takes no room in the layout.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  TextAlign align = TextAlign::center;
  VerticalAlign verticalAlign = VerticalAlign::middle;
  bool wrap = true;
  /// Multiplies the distance between lines.
  float lineSpacing = 1;
  /// False shows tags as they stand.
  bool richText = true;
  /// Code points after this many keep their room but are not drawn. Negative shows them all.
  int visibleCharacters = -1;

  bool operator==(const TextStyle&) const = default;
};
