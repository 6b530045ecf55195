/*
 * Changes the settings that TextCache holds and invalidates the cache after each change, while
 * WarmNext loads fonts ahead of need by laying out sample texts.
 */
#include "engine/text/fonts.h"

#include <array>

#include "engine/text/text_cache.h"

namespace {

constexpr std::array kScriptSamples{"Bread 123", "Bánh mì ngọt", "빵", "パン 面包 麵", "ขนมปัง"};

}  // namespace

void Fonts::SetLanguage(const std::string& tag) {
  TextCache& cache = TextCache::Instance();
  // Setting the same tag again returns early, which spares the layouts already made.
  if (cache.language == tag) return;
  Typesetter typesetter(tag);
  // The new typesetter would otherwise lose the sprites set earlier.
  typesetter.inlineSprites = std::move(cache.typesetter.inlineSprites);
  cache.typesetter = std::move(typesetter);
  cache.language = tag;
  cache.Invalidate();
}

void Fonts::SetInlineSprites(std::vector<Sprite> sprites) {
  TextCache& cache = TextCache::Instance();
  cache.typesetter.inlineSprites = std::move(sprites);
  cache.Invalidate();
}

int Fonts::Revision() { return TextCache::Instance().revision; }

bool Fonts::WarmNext() {
  TextCache& cache = TextCache::Instance();
  // From a count of 0, five calls return true and the sixth false.
  if (cache.warmedScripts == kScriptSamples.size()) return false;
  TextLayout::Make(kScriptSamples[cache.warmedScripts++], {});
  return true;
}

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its tables by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
