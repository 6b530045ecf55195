/*
 * Checks text from markup to pixels. Markup tests turn parsed runs back into a short notation and
 * compare strings. Layout tests make layouts for a text, style and box, and judge them by size,
 * line count and overflow instead of fixed font measurements; widths to compare with come from
 * laying out the pieces on their own. The language is global font state, so a test that depends on
 * it sets it before making layouts.
 */
#include "../graphics/drawing_fixture.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_device.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace {

using TextTest = DrawingTest;

/// Each styled run as [text|r for red|size|#sprite].
std::string Described(std::string_view markup) {
  const RichText text = RichText::Parse(markup);
  std::string result;
  for (const RichText::Run& run : text.runs) {
    std::string style;
    if (run.color) style += *run.color == Color{1, 0, 0, 1} ? "|red" : "|other";
    if (run.size) style += fmt::format("|{:g}", *run.size);
    // A run refers to its words by a range in the plain text, while a sprite run is shown by its
    // number.
    const std::string words = run.sprite ? fmt::format("#{}", *run.sprite)
                                         : text.plain.substr(run.begin, run.end - run.begin);
    // Brackets mark a run with a style or sprite, so plain words come out unchanged.
    result += style.empty() && !run.sprite ? words : "[" + words + style + "]";
  }
  return result;
}

TEST(RichText, TagsNestAndMayBeLeftOpen) {
  EXPECT_EQ(Described("2 > <color=#FF0000>3"), "2 > [3|red]");
  // Closing the inner colour returns to the outer one. The short form #f00 is the same red, but
  // the alpha of 80 makes b a different colour. The last closing tag has nothing to close and
  // vanishes.
  EXPECT_EQ(Described("<color=#f00>a<color=#FF000080>b</color>c</color>d</color>"),
            "[a|red][b|other][c|red]d");
  EXPECT_EQ(Described("<size=70><sprite=1></size> 5<sprite=0>"), "[#1|70] 5[#0]");
  // A < that begins no tag stays as text, even directly before a real tag.
  EXPECT_EQ(Described("1 < 2 <<size=40>x"), "1 < 2 <[x|40]");
}

TEST(RichText, MalformedMarkupIsText) {
  // These have wrong digit counts, missing ends, or sizes and sprite numbers out of range. The nan
  // needs care, since comparisons with it are false and a simple range check may let it through.
  for (const char* markup : {"<", "<>", "a<b>c", "<color=#FF000>", "<color=#GG0000>", "<color=#>",
                             "<color=#FF0000", "<size=>", "<size=-4>", "<size=nan>", "<size=1e9>",
                             "<sprite=-1>", "<sprite=99999999999>", "</sprite>"}) {
    EXPECT_EQ(Described(markup), markup);
  }
}

TEST_F(TextTest, EveryLanguageWrapsWithNoMissingGlyph) {
  const std::pair<const char*, const char*> samples[] = {
      {"en", "Flaky outside and soft inside, fresh from the oven."},
      {"ko", "겉은 바삭하고 속은 부드러운 갓 구운 빵이에요."},
      {"ja", "外はサクサク、中はふんわり。焼きたてです。"},
      {"zh-cn", "外皮酥脆，内里松软，刚刚出炉的面包。"},
      {"zh-tw", "外皮酥脆，內裡鬆軟，剛剛出爐的麵包。"},
      {"vi", "Vỏ giòn rụm, ruột mềm mại, vừa mới ra lò."},
      {"th", "กรอบนอกนุ่มในอบสดใหม่จากเตาทุกเช้า"},
  };
  // The height of one Latin line is the measure, so a language whose font made lines taller would
  // fail.
  const float lineHeight = TextLayout::Make("A", {})->Size().y;
  for (const auto& [language, text] : samples) {
    SCOPED_TRACE(language);
    Fonts::SetLanguage(language);
    EXPECT_EQ(TextLayout::Make(text, {})->Size().y, lineHeight);
    // A height of 0 sets no limit, so the text wraps at 260 without overflowing.
    const auto layout = TextLayout::Make(text, {}, {260, 0});
    EXPECT_EQ(layout->MissingGlyphs(), 0);
    EXPECT_GT(layout->LineCount(), 1);
    EXPECT_FALSE(layout->Overflows());

    // With permission to shrink down to 10, any rounding loss in the measured size would show as a
    // smaller font.
    const auto again = TextLayout::Make(text, {.minSize = 10}, layout->Size());
    EXPECT_EQ(again->FontSize(), layout->FontSize()) << "its own size must hold it";
  }
}

TEST_F(TextTest, ShrinksJustEnoughAndSplitsAWordOnlyAsALastResort) {
  const auto fitted = TextLayout::Make("Croissant", {.size = 60, .minSize = 20}, {200, 400});
  EXPECT_EQ(fitted->LineCount(), 1);
  // The extra 1 allows for rounding. The next line shows that a font one size larger would no
  // longer fit, so the text did not shrink too far.
  EXPECT_LE(fitted->Size().x, 201);
  EXPECT_GT(TextLayout::Make("Croissant", {.size = fitted->FontSize() + 1})->Size().x, 200);

  // The word would need a size below 50 to fit on one line, so it is split in two. Without
  // wrapping, the layout below stops at its smallest size and overflows.
  const auto split = TextLayout::Make("Croissant", {.size = 60, .minSize = 50}, {200, 400});
  EXPECT_THAT(std::pair(split->LineCount(), split->Overflows()), testing::Pair(2, false));
  const auto tooLong = TextLayout::Make("Croissant", {.minSize = 30, .wrap = false}, {50, 0});
  EXPECT_THAT(std::pair(tooLong->FontSize(), tooLong->Overflows()), testing::Pair(30, true));
  EXPECT_EQ(TextLayout::Make("크루아상 크루아상 크루아상", {}, {240, 0})->LineCount(), 3);
}

TEST_F(TextTest, EastAsianTextKeepsLoanwordsAndLastSyllablesWhole) {
  Fonts::SetLanguage("ja");
  const auto width = [](std::string_view text) { return TextLayout::Make(text, {})->Size().x; };
  const std::pair<const char*, const char*> cases[] = {
      // the text, and its first line in a box a little too narrow for it
      {"ウサギのクローバー", "ウサギの"},
      // a zero-width space parts a compound that is too long for one line
      {"ブルーベリー\u200bマフィンマフィン", "ブルーベリー\u200b"},
      {"あいうえおかきくけこます。", "あいうえおかきくけ"},
      {"あいうえおかきくけこまです！", "あいうえおかきくけこ"},
      {"一二三四五六七八九十趕來！", "一二三四五六七八九"},
  };
  for (const auto& [text, firstLine] : cases) {
    SCOPED_TRACE(text);
    const std::string all = text;
    // These characters take 3 bytes each in UTF-8, hence 6 bytes for two.
    const std::string mostOf = all.substr(0, all.size() - 6);  // two characters short
    const auto layout = TextLayout::Make(text, {}, {width(mostOf) + 1, 0});
    EXPECT_EQ(layout->LineCount(), 2);
    EXPECT_EQ(layout->MissingGlyphs(), 0);
    // The layout is as wide as its wider line. Comparing it with both expected halves checks where
    // the break fell without reading the lines.
    EXPECT_EQ(layout->Size().x, std::max(width(firstLine), width(all.substr(strlen(firstLine)))));
  }
  Fonts::SetLanguage("en");
}

TEST_F(TextTest, OddTextsAreHarmless) {
  const auto device = RenderDevice::Offscreen();
  // Among these are an empty text, control characters, bytes that are not valid UTF-8, a sprite
  // number and a size with nothing after it. Drawing them must also log no error, which the
  // fixture checks.
  for (const char* text : {"", " ", "\n\n", "a\x7F\r\nb\t", "\xFF\xC3", "<sprite=7>", "<size=9>"}) {
    const auto layout = TextLayout::Make(text, {.minSize = 1, .outlineWidth = 3}, {1, 1});
    EXPECT_EQ(layout->MissingGlyphs(), 0) << text;
    DrawList list;
    list.Begin({50, 50});
    layout->Draw(list, {}, {0, 0, 50, 50});
    device->Capture(list);
  }
}

TEST_F(TextTest, LayoutsAreSharedUntilTheLanguageChanges) {
  // Holding the first layout keeps its address from being reused, so the comparisons below really
  // tell layouts apart.
  const auto first = TextLayout::Make("直", {});
  const int revision = Fonts::Revision();
  EXPECT_EQ(TextLayout::Make("直", {}), first);
  EXPECT_NE(TextLayout::Make("直", {.color = kRed}), first);
  // The same character is written differently in different languages, so a layout made before the
  // change must not be handed out again.
  Fonts::SetLanguage("ja");
  EXPECT_NE(TextLayout::Make("直", {}), first);
  EXPECT_NE(Fonts::Revision(), revision);
}

TEST_F(TextTest, ColoursOutlinesIconsAndAlignmentReachThePixels) {
  Fonts::SetInlineSprites({"figures/blob/walk_1"});
  const TextStyle style{.size = 50,
                        .color = Color::White(),
                        .outlineWidth = 4,
                        .outlineColor = kBlue,
                        .align = TextAlign::right,
                        .verticalAlign = VerticalAlign::top};
  // Sprite 0 is the picture set above, which is green.
  const auto layout = TextLayout::Make("I <color=#F00>I</color><sprite=0>", style);
  DrawList list;
  list.Begin({200, 200});
  layout->Draw(list, {}, {0, 0, 200, 200});
  const Bitmap shot = RenderDevice::Offscreen()->Capture(list);

  // The pure colours met along a row through the letters.
  const std::map<unsigned, char> names{
      {0xFFFFFF, 'w'}, {0xFF0000, 'r'}, {0x00FF00, 'g'}, {0x0000FF, 'b'}};
  std::string met;
  for (int x = 0; x < shot.width; ++x) {
    const auto name = names.find(Rgb(shot, x, 170));
    // Blended edge pixels and the background match no name and are skipped, and a repeated colour
    // is noted once. What remains is outline, white letter, outline, red letter, outline, icon.
    if (name != names.end() && !met.ends_with(name->second)) met += name->second;
  }
  EXPECT_EQ(met, "bwbrbg");
  // Green so close to the right edge shows that the line is aligned there.
  EXPECT_EQ(Rgb(shot, 198, 170), 0x00FF00u);
}

}  // namespace
