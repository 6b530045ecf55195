#pragma once

#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

/// The settings that all text shares.
class Fonts {
 public:
  /// "en", "ko", "ja", "zh-cn", "zh-tw", "vi" or "th". It chooses the regional shapes of Chinese
  /// characters and the rules for breaking lines.
  static void SetLanguage(const std::string& tag);
  /// The pictures that `<sprite=0>`, `<sprite=1>` and so on stand for.
  static void SetInlineSprites(std::vector<Sprite> sprites);
  /// Changes whenever either of those does, which makes every layout stale.
  static int Revision();

  /// Loads the fonts of one more script, which takes 10 to 35 ms; false once all are loaded. Call
  /// it once a frame while nothing moves.
  static bool WarmNext();
};
