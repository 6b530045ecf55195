/*
 * Pins down the exact results of small helpers for colours, arithmetic, enums and text. Tables
 * pair a call with its expected value and cover edge cases such as NaN, zero lengths, overflow and
 * characters that take two UTF-16 units.
 */
#include "framework/util/color_extensions.h"
#include "framework/util/color_tags.h"
#include "framework/util/enum_util.h"
#include "framework/util/math_util.h"
#include "framework/util/string_extensions.h"
#include "support/game_test.h"

namespace {

using namespace Quillbark::Util;

// No name has the value 0, so Flour{} can stand for a draw that gave up.
NAMED_ENUM(Flour, wheat = 3, rye, spelt);

struct Loaf {
  std::string name = "rye";
  std::string note = "null";
  float weight = 0.5f;
  Flour flour = Flour::rye;
  bool sliced = true;
  RECORD_FIELDS(name, note, weight, flour, sliced);
};

using UtilTest = GameTest;

TEST_F(UtilTest, ColoursMixInAStraightLine) {
  using namespace ColorExtensions;
  EXPECT_FLOAT_EQ(Lerp(Color{0.2f, 0, 0, 0}, Color{0.6f, 0, 0, 0}, 0.5f, false).r, 0.4f);
  EXPECT_EQ(LerpUnclamped({0, 0, 0, 0}, {1, 1, 1, 1}, 2, true), (Color{2, 2, 2, 2}));
  const Color32 a{200, 0, 255, 10}, b{100, 255, 0, 20};
  const Color32 low{50, 50, 50, 50}, high{60, 60, 60, 60};
  // The flag says whether alpha takes part. Without it Lerp and Min give alpha 255, but Clamp
  // keeps the 10 of a. Halves are cut: (255 + 0) / 2 = 127.
  const std::pair<Color32, Color32> cases[] = {
      {Lerp(a, b, 0, true), a},
      {Lerp(a, b, NAN, true), b},
      {Lerp(a, b, 0.5f, false), {150, 127, 127, 255}},
      {Min(a, b, false), {100, 0, 0, 255}},
      {Max(a, b, true), {200, 255, 255, 20}},
      {Clamp(a, low, high, false), {60, 50, 60, 10}},
      {Clamp(a, low, high, true), {60, 50, 60, 50}},
      {Complementary(a), {55, 255, 0, 10}},
  };
  for (const auto& each : cases) EXPECT_EQ(each.first, each.second) << &each - cases;
  EXPECT_EQ(GetLightness(Color32{255, 128, 0, 255}), 127);
  // 0.299 * 200 + 0.114 * 255 = 88.87, cut to 88.
  EXPECT_EQ(GetLuminosity_Y(a), 88);
}

TEST_F(UtilTest, ArithmeticHasAnAnswerForEveryInput) {
  using namespace MathUtil;
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  // Repeat wraps, or bounces when the flag is true: 7 goes 2 past 5 and comes back to 3. In the
  // wrapping Lerp, 2147483647 + 2 becomes -2147483647; half of that added to -2 is -1073741825.5,
  // cut to -1073741825. Between equal ends the percentage is 0 below them and 1 on them.
  const std::pair<double, double> cases[] = {
      {Repeat(-1, 5, false), 4},
      {Repeat(7, 5, true), 3},
      {Repeat(7, 0, false), 0},
      {Repeat(7, 0, true), 0},
      {MathUtil::Lerp(10, 15, 0.5f), 12},
      {MathUtil::Lerp(0, kMax, 2.f), kMax},
      {MathUtil::Lerp(-2, kMax, 0.5), -1073741825},  // The span wraps.
      {MathUtil::Lerp(1, 2, NAN), 0},
      {Calc_Percent_Between_A_and_B(2, 2, 1), 0},
      {Calc_Percent_Between_A_and_B(2, 2, 2), 1},
      {Lerp_Percent_Between_A_and_B(0, 4, 1, 10, 30), 15},
  };
  for (const auto& each : cases) EXPECT_EQ(each.first, each.second) << &each - cases;

  // Integer division cuts toward zero: -7 / 2 is -3, rest -1. kMin / -1 does not fit in an int and
  // is answered with kMin.
  for (const auto& [a, b, quotient, rest] :
       {std::array{7, 0, 0, 7}, {-7, 2, -3, -1}, {kMin, -1, kMin, 0}}) {
    int result = 99;
    EXPECT_EQ(DivRem(a, b, result), quotient);
    EXPECT_EQ(result, rest);
  }
  double result = 0;
  // For doubles the quotient is rounded down instead: -4 * 2 + 1 = -7.
  EXPECT_EQ(DivRem(-7.0, 2.0, result), -4);
  EXPECT_EQ(result, 1);
}

TEST_F(UtilTest, EnumDrawsSkipWhatIsIgnoredOrGiveUp) {
  std::set<Flour> drawn;
  for (int i = 0; i < 30; ++i) drawn.insert(EnumUtil::GetRandomValueWithIgnoreValue(Flour::rye));
  EXPECT_EQ(drawn, (std::set{Flour::wheat, Flour::spelt}));
  // With every value ignored there is nothing to draw, so an error is logged and the value 0 comes
  // back.
  EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValues(EnumValues<Flour>()), Flour{});
  EXPECT_TRUE(TakeError("enum: Flour"));
}

TEST_F(UtilTest, TextsAreCutAndEncodedInUtf16Units) {
  using namespace StringExtensions;
  // Base64 holds the UTF-16 bytes, low byte first. The croissant takes two units, so together with
  // 빵 it fills a limit of 3. A leading underscore survives ConvertClassString, while inner ones
  // go. EncodeToJsonClass leaves out the enum and the text "null", both of which Obj2String
  // prints.
  const std::pair<std::string, std::string> cases[] = {
      {Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661"},
      {Md5Sum({}), "d41d8cd98f00b204e9800998ecf8427e"},
      {EncodeToBase64("a빵"), "YQB1vg=="},
      {DecodeFromBase64("YQB1vg=="), "a빵"},
      {DecodeFromBase64("not base64!"), ""},
      {ConvertClassString("hello__world_été"), "HelloWorldÉté"},
      {ConvertClassString("_ab"), "_Ab"},
      {Short("abcdefg"), "abcdefg"},
      {Short("🥐빵ab", 3), "🥐빵..."},
      {Short("a", -1), "..."},
      {UTF8("é~🥐"), R"(\u00e9~\ud83e\udd50)"},
      {Join({}), ""},
      {Join(std::vector<std::string>{"a", "", "b"}), "a,,b"},
      {EncodeToJsonClass(Loaf()).Dump(), R"({"name":"rye","weight":0.5,"sliced":true})"},
      {Obj2String(Loaf()), "Loaf\nname:rye\nnote:null\nweight:0.5\nflour:rye\nsliced:true\n"},
      {ColorExtensions::WithColor("Hi", "ff0000"), "<color=#ff0000>Hi</color>"},
      {ColorExtensions::MediumVioletRed("Hi"), "<color=#c71585>Hi</color>"},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

}  // namespace
