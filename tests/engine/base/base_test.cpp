/*
 * Pins down the edge cases of the engine's base helpers: JSON and records, number conversion, text
 * encodings, dates and easing curves. The tests are independent and need no running game. Most
 * compare a result with a literal, so a change in output format or rounding shows up here first.
 */
#include <gtest/gtest.h>

#include "engine/base/base64.h"
#include "engine/base/date_time.h"
#include "engine/base/ease.h"
#include "engine/base/record.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"

namespace {

// Numbering goes on from crisp = 5, so burnt is 6 and default_ is 7. The trailing underscore
// avoids the C++ keyword and is dropped in JSON, where the name is "default".
NAMED_ENUM(Crust, soft, crisp = 5, burnt, default_);

struct Loaf {
  std::string key;
  Crust crust = Crust::soft;
  float weight = 1;
  std::vector<int> slices;
  RECORD_FIELDS(key, crust, weight, slices);
};

TEST(Records, AreWrittenInOrderAndReadBack) {
  // The weight must come back as 0.1, not as the longer digits that a float shows when widened to
  // double.
  const std::string text = R"([{"key":"빵","crust":"default","weight":0.1,"slices":[1,2]}])";
  std::vector<Loaf> loaves;
  JsonError error;
  ASSERT_TRUE(FromJson(*Json::Parse(text), loaves, error));
  EXPECT_EQ(static_cast<int>(loaves[0].crust), 7);
  EXPECT_EQ(ToJson(loaves).Dump(), text);
}

TEST(Json, WritesWhatItReadAndMendsBrokenText) {
  const std::string text = R"({"a\"b":["\\","\n\u0001",-7,1.0,true,false,null,[],{}],"":""})";
  EXPECT_EQ(Json::Parse(text).value().Dump(), text);
  // A lone 0xFF byte is not valid UTF-8 and is written as the replacement character.
  EXPECT_EQ(Json("a\xFF").Dump(), "\"a\uFFFD\"");
}

TEST(Records, SayWhereTheyAreWrong) {
  // The empty object in the first case is accepted, so fields may be absent and the error falls on
  // element 1. The next two values are too large for int and float.
  const std::pair<const char*, const char*> cases[] = {
      {R"([{}, {"crust":"soggy"}])", "[1].crust"},
      {R"([{"slices":[1, 3000000000]}])", "[0].slices[1]"},
      {R"([{"weight":1e300}])", "[0].weight"},
      {R"([7])", "[0]"},
  };
  for (const auto& [text, path] : cases) {
    std::vector<Loaf> loaves;
    JsonError error;
    EXPECT_FALSE(FromJson(*Json::Parse(text), loaves, error));
    EXPECT_EQ(error.path, path);
  }
  // A thousand nested arrays are well formed, yet refused because of their depth.
  EXPECT_FALSE(Json::Parse(std::string(1000, '[') + std::string(1000, ']')));
}

TEST(Numbers, SaturateAndRoundHalfToEven) {
  EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
  // The true product, -4,900,000,000, lies below the int32 range, so it stops at the minimum.
  EXPECT_EQ(SaturatingMul(-70000, 70000), INT32_MIN);
  EXPECT_EQ(TruncateToInt(3e20f), INT32_MAX);
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"})
    EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Texts, SurviveUtf16AndBase64) {
  EXPECT_EQ(EncodeBase64("loaf"), "bG9hZg==");
  EXPECT_EQ(DecodeBase64("bG9h\nZg=="), "loaf");
  EXPECT_EQ(FromUtf16(ToUtf16("é한🥐")), "é한🥐");
  EXPECT_FALSE(DecodeBase64("a=b="));
  // A three-byte character cut off after two bytes becomes one replacement character, not two.
  EXPECT_EQ(ToCodePoints("a\xE2\x82"), U"a\uFFFD");
  EXPECT_EQ(Format("{1} of {0}", 3, Crust::burnt), "burnt of 3");
  EXPECT_EQ(Format("{2}", 1), "{2}");
}

TEST(Dates, ParseCountAndStayInRange) {
  const DateTime eve = *DateTime::Parse("02/28/2024 23:59:59");
  EXPECT_EQ(eve.AddSeconds(1).ToString(), "02/29/2024 00:00:00");
  // A day has 86,400 seconds, and this is the last one counted from midnight.
  EXPECT_EQ(eve.SecondsSince(eve.Date()), 86399);
  EXPECT_EQ(eve.AddDays(1e30).Year(), 9999);
  EXPECT_FALSE(DateTime::Parse("02/29/2025 10:00:00"));
  EXPECT_FALSE(DateTime::Parse("garbage"));
}

TEST(Eases, MeetTheirEndsWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    EXPECT_NEAR(ApplyEase(ease, 0.00001f), 0, 0.01) << NameOf(ease);
    EXPECT_NEAR(ApplyEase(ease, 0.99999f), 1, 0.01) << NameOf(ease);
  }
  // OutQuad is 1 - (1 - t)^2, so 0.5 gives 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(ApplyEase(Ease::OutQuad, 0.5f), 0.75f);
}

}  // namespace
