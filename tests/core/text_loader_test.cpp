/*
 * Checks the lookup of texts by key and language, the choice of language at the start, callbacks
 * on a language change and the parsing of written numbers. The language is kept in the store under
 * curLanguage, so it outlasts a restart, and tests set that key before restarting.
 */
#include "core/text/text_loader.h"

#include "core/save/save_loader.h"
#include "core/text/number_loader.h"
#include "support/game_test.h"

namespace {

class TextLoaderTest : public GameTest {
 protected:
  // Only English and Korean are filled in; the other languages get empty cells.
  static std::string Row(std::string_view key, std::string_view english, std::string_view korean) {
    return fmt::format(
        R"({{"key":"{}","english":"{}","korean":"{}","japanese":"","chinese_simplified":"",
        "chinese_traditional":"","vietnamese":"","thai":""}})",
        key, english, korean);
  }
};

TEST_F(TextLoaderTest, GivesTheFirstRowsCellInTheCurrentLanguage) {
  // The raw string puts two backslashes in the JSON, which parse to a backslash and an n. The
  // loader turns that pair into a line break.
  Options().replacedResources["Json/TextData"] =
      "[" + Row("hi", R"(Good\\nday)", "안녕") + "," + Row("hi", "Later", "나중") + "]";
  Restart();
  TextLoader& texts = TextLoader::Instance();
  EXPECT_EQ(texts.GetText("hi"), "Good\nday");
  EXPECT_EQ(texts.GetText("absent"), "");
  EXPECT_TRUE(TakeError("absent"));
  texts.SetLanguage(Language::korean);
  EXPECT_EQ(texts.GetText("hi"), "안녕");
  texts.SetLanguage(Language::thai);
  // An empty cell gives an empty text; there is no fallback to English.
  EXPECT_EQ(texts.GetText("hi"), "");
}

TEST_F(TextLoaderTest, TheDeviceChoosesOnlyAtTheFirstStart) {
  // A stored language wins over the device's. An unknown device language becomes English and is
  // stored, but an unknown stored one is read as English and left as it was.
  const struct {
    const char* device;
    const char* stored;
    Language language;
    const char* storedAfter;
  } cases[] = {
      {"chinese_traditional", "", Language::chinese_traditional, "chinese_traditional"},
      {"chinese", "", Language::english, "english"},
      {"korean", "thai", Language::thai, "thai"},
      {"korean", "elvish", Language::english, "elvish"},
  };
  for (const auto& c : cases) {
    SaveLoader::Instance().SetStr("curLanguage", c.stored);
    Options().deviceLanguage = c.device;
    Restart();
    EXPECT_EQ(TextLoader::Instance().GetLanguage(), c.language) << c.device << " " << c.stored;
    EXPECT_EQ(SaveLoader::Instance().GetStr("curLanguage"), c.storedAfter);
  }
}

TEST_F(TextLoaderTest, ALanguageCallbackDiesWithItsOwner) {
  struct Owner : Trackable {};
  int calls = 0;
  {
    Owner owner;
    TextLoader::Instance().AddLanguageChange(owner, [&] { ++calls; });
    TextLoader::Instance().SetLanguage(Language::thai);
  }
  // The owner is gone by now, so this change must not call back, and the count stays at 1.
  TextLoader::Instance().SetLanguage(Language::english);
  EXPECT_EQ(calls, 1);
}

TEST_F(TextLoaderTest, NumbersAreReadInTheAmericanForm) {
  // Commas group thousands and outer spaces are ignored. Text that is no number gives 0 and an
  // error.
  EXPECT_EQ(NumberLoader::FloatParse(" 1,250.5 "), 1250.5f);
  EXPECT_EQ(NumberLoader::FloatParse("-1.5e1"), -15.0f);
  EXPECT_EQ(NumberLoader::FloatParse("many"), 0.0f);
  EXPECT_TRUE(TakeError("many"));
}

}  // namespace
