/*
 * Turns markup into a TextBlock, ready to draw, at the largest size found to fit a box. Fit cleans
 * and parses the text once, then calls Set for each size it tries. Set lets Pango break the lines
 * at the fixed shaping size, and StackLines scales the result back and places glyph runs and
 * icons. Attributes, which reserves room for an icon, and StackLines, which places it, both rely
 * on RunSize and IconSize, so the two must keep agreeing.
 */
#include "engine/text/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/text/rich_text.h"

namespace {

// In ems. The line is centred on the middle of the capitals.
constexpr float kAscent = 0.975f;
constexpr float kDescent = 0.275f;
// Halfway between ascent and descent: (0.975 - 0.275) / 2 = 0.35, so the line reaches 0.625 em
// both above and below this height.
constexpr float kCapitalMiddle = 0.35f;
// Slightly less than the line's 1.25 em. Centred on 0.35, an icon reaches 0.95 em above the
// baseline and 0.25 below, so it does not make a line of equally large text any higher.
constexpr float kIconHeight = 1.2f;
/// Thai stacks marks above and below its letters.
constexpr float kThaiExtraLeading = 0.15f;

/// In pixels: a box made from a measured size must hold the text despite rounding.
constexpr float kFitSlack = 0.5f;
// Times PANGO_SCALE, which is 1024, this is about 102 million and still fits an int.
constexpr float kLongestLength = 100'000;

// Zero, negative and NaN lengths all become 0, because the comparison fails for each of them.
int ToPango(float pixels) {
  return pixels > 0 ? static_cast<int>(std::min(pixels, kLongestLength) * PANGO_SCALE) : 0;
}

// Pango tries the families in order for each character. Chinese, Japanese and Korean share many
// code points but draw them differently, so the region picks the shapes; every other language gets
// "SC".
std::string Families(const std::string& language) {
  const char* region = "SC";
  if (language == "ja") region = "JP";
  if (language == "ko") region = "KR";
  if (language == "zh-tw") region = "TC";
  return std::string("Quicksand,Noto Sans Thai,Noto Sans CJK ") + region + ",Noto Sans";
}

/// Valid UTF-8 without the control characters that would show as boxes.
std::string Printable(std::string_view text) {
  // An empty view may hold a null pointer, which GLib does not accept.
  if (text.empty()) return {};
  char* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result = valid;
  g_free(valid);
  // Going byte by byte cannot damage a longer character: all bytes of a multi-byte UTF-8 sequence
  // are above the ASCII range. A "\r\n" becomes "\n".
  std::erase_if(result, [](char c) { return g_ascii_iscntrl(c) && c != '\n' && c != '\t'; });
  return result;
}

// The range is in bytes and excludes `end`. The list takes ownership of the attribute, so callers
// must not free it or insert it twice.
void Apply(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

/// Unicode lets Korean break between any two syllables, but it reads better broken at its spaces.
void KeepKoreanWordsWhole(PangoAttrList* list, const std::string& text) {
  // Each pass handles one word. Two separators in a row give an empty word, for which the inner
  // loop does nothing.
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
    for (const char* c = &text[begin]; c < text.data() + end; c = g_utf8_next_char(c)) {
      // One Hangul syllable is enough to protect the whole word, including digits, Latin letters
      // or punctuation attached to it.
      if (g_unichar_get_script(g_utf8_get_char(c)) != G_UNICODE_SCRIPT_HANGUL) continue;
      Apply(list, pango_attr_allow_breaks_new(false), begin, end);
      break;
    }
    begin = end + 1;
  }
}

// Unicode gives the long vowel mark the script Common, so the script test alone would cut a
// loanword in two at it.
bool IsKatakana(gunichar c) {
  return g_unichar_get_script(c) == G_UNICODE_SCRIPT_KATAKANA || c == 0x30FC;  // ー
}

bool EndsSentence(gunichar c) {
  return c == 0x3002 || c == 0xFF01 || c == 0xFF1F || c == '!' || c == '?';  // 。！？
}

/// Chinese and Japanese may break between any two characters, but a Japanese loanword split in
/// two ("クロー", "バー") or a sentence whose last syllable stands alone on a line ("す。", "來！")
/// reads badly: both stay whole.
void KeepEastAsianWordsWhole(PangoAttrList* list, const std::string& text) {
  // Byte offset of each character: the passes below step by character, while attributes need
  // bytes.
  std::vector<std::size_t> starts;
  bool eastAsian = false;
  for (const char* c = text.data(); c < text.data() + text.size(); c = g_utf8_next_char(c)) {
    starts.push_back(static_cast<std::size_t>(c - text.data()));
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(c));
    eastAsian = eastAsian || script == G_UNICODE_SCRIPT_HAN ||
                script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
  }
  // Other scripts must not reach the sentence pass: in "we go!" it would cover " go!" and bar the
  // break at the space.
  if (!eastAsian) return;
  const auto at = [&](std::size_t i) { return g_utf8_get_char(&text[starts[i]]); };
  const auto end = [&](std::size_t i) {
    return i + 1 < starts.size() ? starts[i + 1] : text.size();
  };
  for (std::size_t i = 0; i < starts.size();) {
    std::size_t last = i;
    while (last < starts.size() && IsKatakana(at(last))) ++last;
    // Only two or more katakana in a row need protection. For three at the start of the text,
    // `last` ends at 3 and the range runs from starts[0] to end(2).
    if (last > i + 1) Apply(list, pango_attr_allow_breaks_new(false), starts[i], end(last - 1));
    i = std::max(last, i + 1);
  }
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (!EndsSentence(at(i))) continue;
    // Covers the mark and up to three characters before it: a mark at index 5 protects 2 to 5, one
    // at index 2 protects 0 to 2.
    Apply(list, pango_attr_allow_breaks_new(false), starts[i < 3 ? 0 : i - 3], end(i));
  }
}

/// Size tags shrink along with the text around them.
float RunSize(const RichText::Run& run, const TextStyle& style, float fontSize) {
  // With a style size of 40 and a tag of 60, text shrunk to 20 gets a run of 30. The check on the
  // style's size avoids a division by zero.
  return run.size && style.size > 0 ? *run.size * fontSize / style.size : fontSize;
}

// Keeps the sprite's proportions: 64 by 32 in a run of size 40 becomes 96 by 48. A sprite without
// height takes no room, rather than dividing by zero.
Vec2 IconSize(const Sprite& sprite, float runSize) {
  const Vec2 size = sprite.Size();
  return size.y > 0 ? size * (runSize * kIconHeight / size.y) : Vec2(0, 0);
}

// Finds the first run that ends after `offset`, so with ends at 5 and 9, offset 5 belongs to the
// second. The runs must be sorted and reach beyond the offset, as the result is dereferenced at
// once.
const RichText::Run& RunAt(const RichText& text, int offset) {
  return *std::ranges::upper_bound(text.runs, static_cast<std::size_t>(offset), {},
                                   &RichText::Run::end);
}

// In Pango units at the shaping size. Callers convert it with FromPango.
int LineWidth(const PangoLayoutLine& line) {
  int width = 0;
  for (const GSList* link = line.runs; link; link = link->next) {
    width += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(link->data)->glyphs);
  }
  return width;
}

}  // namespace

void GObjectDeleter::operator()(void* object) const { g_object_unref(object); }

// For a font size of 32 the scale is 0.5, so 2048 units are 2 pixels as shaped and 1 pixel in the
// block.
float TextBlock::FromPango(int units) const {
  return static_cast<float>(units) / PANGO_SCALE * Scale();
}

// Everything that depends on the language is fixed here, so another language needs another
// Typesetter. The layouts made later all share this context and its font settings.
Typesetter::Typesetter(const std::string& language)
    : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())),
      extraLeading_(language == "th" ? kThaiExtraLeading : 0) {
  PangoContext* context = context_.get();
  pango_context_set_language(context, pango_language_from_string(language.c_str()));

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, Families(language).c_str());
  pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
  pango_context_set_font_description(context, font);
  // The context has its own copy, as it has of the font options below.
  pango_font_description_free(font);

  // Unhinted, so that one layout serves every window size.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // Positions rounded at the shaping size would turn into uneven gaps once scaled.
  pango_context_set_round_glyph_positions(context, false);
}

TextBlock Typesetter::Fit(std::string_view markup, const TextStyle& style, Vec2 box) const {
  const std::string printable = Printable(markup);
  RichText text = style.richText ? RichText::Parse(printable) : RichText::Literal(printable);
  if (style.visibleCharacters >= 0) text.HideAfter(style.visibleCharacters);
  TextBlock best = Set(text, style, box, style.size, Breaking::between_words);
  if (!best.overflows) return best;

  // Without a minimum this is the style's own size, which leaves the search below an empty range.
  const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
  // A binary search over whole sizes, which assumes that a text too large at one size is too large
  // at every greater one. From 20 to 35, with 29 the largest that fits, it tries 27, 31, 29 and 30
  // and keeps the block of 29.
  float low = std::ceil(smallest);
  float high = std::ceil(style.size) - 1;
  while (low <= high) {
    const float size = std::floor((low + high) / 2);
    TextBlock block = Set(text, style, box, size, Breaking::between_words);
    if (block.overflows) {
      high = size - 1;
    } else {
      low = size + 1;
      best = std::move(block);
    }
  }
  // If no size fitted, `best` is still the first, full-size block and still overflows.
  if (!best.overflows) return best;

  // A word is split only when it is wider than the box even at the smallest size.
  best = Set(text, style, box, smallest, Breaking::between_words);
  // Height alone is no reason to split words, as more lines would only add to it. This block may
  // even fit: with a minimum of 20.5 the search started at 21.
  const bool tooWide = box.x > 0 && best.size.x > box.x + kFitSlack;
  // Without wrapping there is no width to split at. The move is needed because a TextBlock owns
  // its layout and cannot be copied.
  return tooWide && style.wrap ? Set(text, style, box, smallest, Breaking::anywhere)
                               : std::move(best);
}

// Rather than shrinking the font, it widens the box: for a font size of 32 and a box 200 wide,
// Pango wraps 64-pixel text at 401 pixels.
TextBlock Typesetter::Set(const RichText& text, const TextStyle& style, Vec2 box, float fontSize,
                          Breaking breaking) const {
  TextBlock block;
  // At least 1, because the wrap width is divided by the scale.
  block.fontSize = std::max(fontSize, 1.f);
  block.layout.reset(pango_layout_new(context_.get()));
  PangoLayout* layout = block.layout.get();
  pango_layout_set_text(layout, text.plain.data(), static_cast<int>(text.plain.size()));
  if (style.wrap && box.x > 0) {
    pango_layout_set_width(layout, ToPango((box.x + kFitSlack) / block.Scale()));
  }
  const bool anywhere = breaking == Breaking::anywhere;
  // PANGO_WRAP_WORD_CHAR still prefers to break between words, and splits one only when it does
  // not fit a line.
  pango_layout_set_wrap(layout, anywhere ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);

  PangoAttrList* attributes = Attributes(text, style);
  // These attributes forbid breaks inside words, so they would defeat Breaking::anywhere.
  if (!anywhere) {
    KeepKoreanWordsWhole(attributes, text.plain);
    KeepEastAsianWordsWhole(attributes, text.plain);
  }
  pango_layout_set_attributes(layout, attributes);
  // The layout holds a reference of its own.
  pango_attr_list_unref(attributes);

  StackLines(text, style, block);
  // The same slack as in the wrap width, so that a line that Pango lets through does not count as
  // too wide.
  block.overflows = (box.x > 0 && block.size.x > box.x + kFitSlack) ||
                    (box.y > 0 && block.size.y > box.y + kFitSlack);
  return block;
}

// The caller must release the list. Sizes are relative to the shaping size, so the attributes are
// the same for every font size tried.
PangoAttrList* Typesetter::Attributes(const RichText& text, const TextStyle& style) const {
  PangoAttrList* list = pango_attr_list_new();
  pango_attr_list_insert(list, pango_attr_size_new_absolute(ToPango(TextBlock::kShapingSize)));
  pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
  // Neighbouring runs need different numbers, even after this wraps around. StackLines looks up a
  // glyph item's run by its first byte alone, so no item may span two runs.
  guint16 runNumber = 0;
  for (const RichText::Run& run : text.runs) {
    const float size = RunSize(run, style, TextBlock::kShapingSize);
    const auto apply = [&](PangoAttribute* attribute) {
      Apply(list, attribute, run.begin, run.end);
    };
    // Pango paints nothing here: a colour of its own only keeps each run's glyphs apart.
    apply(pango_attr_foreground_new(++runNumber, 0, 0));
    if (run.sprite) {
      // Reserves width only, since StackLines works out heights itself. A size tag on an icon has
      // already gone into `size`.
      const PangoRectangle room{0, 0, ToPango(IconSize(InlineSprite(*run.sprite), size).x), 0};
      apply(pango_attr_shape_new(&room, &room));
    } else if (run.size) {
      apply(pango_attr_size_new_absolute(ToPango(std::max(size, 1.f))));
    }
  }
  return list;
}

void Typesetter::StackLines(const RichText& text, const TextStyle& style, TextBlock& block) const {
  // The widest line has to be known before any line can be aligned, hence two passes.
  const GSList* lines = pango_layout_get_lines_readonly(block.layout.get());
  for (const GSList* link = lines; link; link = link->next) {
    block.size.x = std::max(block.size.x,
                            block.FromPango(LineWidth(*static_cast<PangoLayoutLine*>(link->data))));
  }

  const float em = block.fontSize;
  // Extra room between lines: with an em of 40 and a spacing of 1.5 it is 40 * 1.25 * 0.5 = 25. A
  // spacing below 1 makes it negative and pulls the lines together.
  const float leading = em * (extraLeading_ + (kAscent + kDescent) * (style.lineSpacing - 1));
  for (const GSList* link = lines; link; link = link->next) {
    const auto& line = *static_cast<PangoLayoutLine*>(link->data);
    // The baseline is known only after the line's tallest run, so glyphs and icons are first
    // placed around y = 0 and moved down from these indices on.
    const std::size_t firstGlyphs = block.glyphs.size();
    const std::size_t firstIcon = block.icons.size();
    float x = (block.size.x - block.FromPango(LineWidth(line))) * LeftShare(style.align);
    // A blank line has no runs to measure and takes the height of plain text.
    float ascent = line.runs ? 0 : em * kAscent;
    float descent = line.runs ? 0 : em * kDescent;

    for (const GSList* item = line.runs; item; item = item->next) {
      auto* glyphs = static_cast<PangoGlyphItem*>(item->data);
      const RichText::Run& run = RunAt(text, glyphs->item->offset);
      const float size = RunSize(run, style, em);
      const float width = block.FromPango(pango_glyph_string_get_width(glyphs->glyphs));
      // A transparent run keeps its room but loses its outline too, which is how typing hides it.
      const bool inked = !run.color || run.color->a > 0;
      if (run.sprite) {
        const Sprite sprite = InlineSprite(*run.sprite);
        const Vec2 iconSize = IconSize(sprite, size);
        const Vec2 center(x + width / 2, -em * kCapitalMiddle);
        if (inked) block.icons.push_back({sprite, center, iconSize});
        ascent = std::max(ascent, iconSize.y / 2 + em * kCapitalMiddle);
        descent = std::max(descent, iconSize.y / 2 - em * kCapitalMiddle);
      } else {
        // The pointer stays valid for as long as the block keeps its layout.
        if (inked) block.glyphs.push_back({glyphs, {x, 0}, run.color.value_or(style.color)});
        ascent = std::max(ascent, size * kAscent);
        descent = std::max(descent, size * kDescent);
      }
      // Hidden runs advance too, so text that is being typed out does not shift.
      x += width;
    }

    // No leading above the first line. With an em of 40 and no leading, the baselines fall at 39
    // and 89, and two lines are 100 high.
    if (block.lineCount++ > 0) block.size.y += leading;
    const float baseline = block.size.y + ascent;
    block.size.y = baseline + descent;
    for (auto& glyphs : std::span(block.glyphs).subspan(firstGlyphs)) glyphs.baseline.y += baseline;
    for (auto& icon : std::span(block.icons).subspan(firstIcon)) icon.center.y += baseline;
  }
}

Sprite Typesetter::InlineSprite(int index) const {
  // An index past the end gives an empty Sprite.
  return index < std::ssize(inlineSprites) ? inlineSprites[index] : Sprite();
}
