/*
 * Checks how single numbers are read from the store when they lie outside their allowed range.
 * Unlike the numbers inside records, which move to the nearest limit, these fall back to a given
 * default. Each test stores raw values, reads them through a range and then counts the reported
 * damage.
 */
#include <climits>
#include <limits>

#include "core/player/player_test.h"
#include "core/player/user_lv_loader.h"
#include "services/ads/ads_helper.h"

namespace {

using SaveLoaderTest = PlayerTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST_F(SaveLoaderTest, AFloatOutOfItsRangeReadsAsTheFallbackAndIsLoggedOnce) {
  struct Case {
    float stored;
    SavedRange<float> range;
    float read;
  };
  // Both limits belong to the range, so 10 in {0, 10} is read as 10, while 11 gives the fallback
  // 7. A range without limits still refuses NaN and infinity.
  const Case cases[] = {
      {-1e30f, {.least = 0}, 7},
      {kNaN, {.least = 0}, 7},
      {kInfinity, {.least = 0}, 7},
      {-kInfinity, {.least = 0}, 7},
      {-0.5f, {.least = 0}, 7},
      {3e38f, {.least = 0}, 3e38f},
      {0, {.least = 0}, 0},
      {kNaN, {}, 7},
      {kInfinity, {}, 7},
      {-3e38f, {}, -3e38f},
      {11, {0, 10}, 7},
      {10, {0, 10}, 10},
  };
  for (const Case& c : cases) {
    // The position in the array gives each case its own key, which matters because damage is
    // logged once per key.
    const std::string key = "number" + std::to_string(&c - cases);
    Store().SetFloat(key, c.stored);
    EXPECT_EQ(Store().GetFloat(key, 7, c.range), c.read) << key;
    EXPECT_EQ(Store().GetFloat(key, 7, c.range), c.read) << key;
  }
  // Each of the eight damaged keys is logged once, however often it is read.
  EXPECT_EQ(CountLogged("is damaged"), 8);
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(TakeError("is damaged"));
}

// The store's own kind of int cannot be huge, but damage can leave one below zero.
TEST_F(SaveLoaderTest, ACountOrLevelBelowItsRangeReadsAsTheFallback) {
  Load();
  Store().SetInt("tc_ret", -4);
  Store().SetInt("ah_coapfd", INT_MIN);
  Store().SetInt("tc_curlv", 0);
  // The largest int is a valid count, so tc_ppc is not among the errors taken below.
  Store().SetInt("tc_ppc", INT_MAX);
  EXPECT_EQ(User::Instance().GetRetention(), 0);
  EXPECT_EQ(AdsHelper::CountOfAdsPlayForDay(), 0);
  EXPECT_EQ(Store().GetInt("tc_ppc", 0, kSavedCount), INT_MAX);
  Restart();
  // The lowest level is 1, so a stored 0 is damage here, though it would do for a count.
  EXPECT_EQ(UserLvLoader::Instance().GetLv(), 1);
  for (const char* key : {"tc_ret", "ah_coapfd", "tc_curlv"}) {
    EXPECT_TRUE(TakeError(std::string(key) + " is damaged")) << key;
  }
}

}  // namespace
