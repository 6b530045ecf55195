#include "world/wealth/currency_catalogue.h"

#include <climits>

#include "kitchen/menus/acquisition_data.h"
#include "support/game_test.h"

TEST(AmountFormat, CutsLargeAmountsToOneDecimalAndALetter) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"},         {99999, "99999"},      {100000, "1a"},
      {123456, "1.2a"}, {199999, "1.9a"},      {999999, "9.9a"},
      {1000000, "10a"}, {INT_MAX, "21474.8a"}, {-123456789, "-123456789"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(CurrencyLoader::ConvertPrice(amount), text);
}

using CurrencyIcon = GameTest;

TEST_F(CurrencyIcon, ARouteShowsThePlaceThatItLeadsTo) {
  const auto icon = [](AcquisitionType type, const char* value) {
    return AcquisitionData{type, value}.GetIcon().Path();
  };
  EXPECT_EQ(icon(AcquisitionType::set_package, "christmas"), "icons/set_christmas");
  EXPECT_EQ(icon(AcquisitionType::popup_store, "christmas"), "icons/popup_store");
  EXPECT_EQ(icon(AcquisitionType::thema_event, "e_christmas"), "icons/event_christmas");
  EXPECT_EQ(icon(AcquisitionType::reward_event, ""), "icons/daily_reward");
  EXPECT_EQ(icon(AcquisitionType::set_package, "Christmas"), "");
  EXPECT_EQ(icon(AcquisitionType::normal, ""), "");
}
