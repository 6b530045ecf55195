#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

/// A text with its tags taken out: `<color=#RRGGBB>` (or RGB, or with alpha), `<size=n>`, their
/// closing tags, which may be left off, and `<sprite=n>`. Anything else is ordinary text.
struct RichText {
  /// A stretch of `plain`, in bytes, that looks the same throughout.
  struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<Color> color;
    std::optional<float> size;
    /// The run is one placeholder character that stands for this inline sprite.
    std::optional<int> sprite;
  };

  static RichText Parse(std::string_view markup);
  /// The text as it stands, tags and all.
  static RichText Literal(std::string_view text);

  int CharacterCount() const;
  /// Makes all but the first `count` code points transparent.
  void HideAfter(int count);

  std::string plain;
  std::vector<Run> runs;
};
