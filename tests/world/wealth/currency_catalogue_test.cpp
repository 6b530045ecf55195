/*
 * Checks how amounts of money are written and which icon stands for each way to acquire something.
 * The amount tests compare ConvertPrice with fixed texts, restarting the game for each device
 * language.
 */
#include "world/wealth/currency_catalogue.h"

#include <climits>

#include "core/text/text_loader.h"
#include "kitchen/menus/acquisition_data.h"
#include "support/game_test.h"

using AmountFormat = GameTest;

TEST_F(AmountFormat, CutsLargeAmountsToOneDecimalAndALetter) {
  // From 100000 on, an amount is given in units of 100000 with the letter a. The first decimal is
  // cut and not rounded, so 199999 is 1.9a, and a zero decimal is left out, as in 10a. Negative
  // amounts stay in full.
  const std::pair<int, const char*> cases[] = {
      {0, "0"},         {99999, "99999"},      {100000, "1a"},
      {123456, "1.2a"}, {199999, "1.9a"},      {999999, "9.9a"},
      {1000000, "10a"}, {INT_MAX, "21474.8a"}, {-123456789, "-123456789"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(CurrencyLoader::ConvertPrice(amount), text);
}

TEST_F(AmountFormat, WritesTheDecimalSeparatorOfTheDeviceNotOfTheChosenLanguage) {
  // The second and third rows set device and chosen language against each other, and the separator
  // must follow the device.
  const struct {
    const char* device;
    Language chosen;
    const char* text;
  } cases[] = {
      {"vietnamese", Language::vietnamese, "1,5a"},
      {"vi_VN.UTF-8", Language::english, "1,5a"},
      {"english", Language::vietnamese, "1.5a"},
      {"korean", Language::korean, "1.5a"},
      {"japanese", Language::japanese, "1.5a"},
      {"thai", Language::thai, "1.5a"},
      {"zh-Hans", Language::chinese_simplified, "1.5a"},
      {"zh-Hant", Language::chinese_traditional, "1.5a"},
  };
  for (const auto& c : cases) {
    Options().deviceLanguage = c.device;
    // The restart lets the new game start with the device language set above.
    Restart();
    TextLoader::Instance().SetLanguage(c.chosen);
    EXPECT_EQ(CurrencyLoader::ConvertPrice(150000), c.text) << c.device;
    EXPECT_EQ(CurrencyLoader::ConvertPrice(99999), "99999") << c.device;
  }
}

using CurrencyIcon = GameTest;

TEST_F(CurrencyIcon, ARouteShowsThePlaceThatItLeadsTo) {
  const auto icon = [](AcquisitionType type, const char* value) {
    return AcquisitionData{type, value}.GetIcon().Path();
  };
  EXPECT_EQ(icon(AcquisitionType::set_package, "christmas"), "icons/set_christmas");
  EXPECT_EQ(icon(AcquisitionType::popup_store, "christmas"), "icons/popup_store");
  // The leading e_ of the value is not part of the icon's name.
  EXPECT_EQ(icon(AcquisitionType::thema_event, "e_christmas"), "icons/event_christmas");
  EXPECT_EQ(icon(AcquisitionType::reward_event, ""), "icons/daily_reward");
  // Values are matched by exact case, and one that is not found gives an empty path.
  EXPECT_EQ(icon(AcquisitionType::set_package, "Christmas"), "");
  EXPECT_EQ(icon(AcquisitionType::normal, ""), "");
}
