/*
 * Checks how TimeMgr judges day changes, date texts, expiry, seasons and countdowns. SetNow moves
 * DeviceClock, and the TimeMgr singleton then measures each stored text against that clock. Many
 * cases sit right on a boundary, such as the last second of a day.
 */
#include "core/time/time_mgr.h"

#include "engine/base/clocks.h"
#include "support/game_test.h"

namespace {

class TimeMgrTest : public GameTest {
 protected:
  // value() throws on a text that does not parse, so a mistyped case fails instead of running at
  // the wrong time.
  void SetNow(const char* now) { DeviceClock::Set(DateTime::Parse(now).value()); }

  const TimeMgr& time = TimeMgr::Instance();
};

TEST_F(TimeMgrTest, TheDayTurnsAtMidnight) {
  // Calendar days count, not hours. A clock that stands before the stored day brings no new day,
  // but a missing or unreadable stored time does.
  const struct {
    const char* now;
    const char* stored;
    bool turned;
  } cases[] = {
      {"03/07/2024 23:59:59", "03/07/2024 10:00:00", false},
      {"03/08/2024 00:00:00", "03/07/2024 10:00:00", true},
      {"03/09/2024 12:00:59", "03/07/2024 10:00:00", true},
      {"03/06/2024 12:00:00", "03/07/2024 10:00:00", false},
      {"03/07/2024 10:00:00", "", true},
      {"03/07/2024 10:00:00", "garbage", true},
  };
  for (const auto& c : cases) {
    SetNow(c.now);
    EXPECT_EQ(time.CheckNextDay(time.TryParseDateTime(c.stored)), c.turned)
        << c.stored << " to " << c.now;
  }
  SetNow("03/07/2024 23:58:30");
  EXPECT_EQ(time.GetNexDayGapSec(), 90);
}

TEST_F(TimeMgrTest, ReadsCommonFormsAndTakesAnythingElseForNow) {
  for (const char* text :
       {"03/07/2024 14:05:00", "2024-03-07 14:05", "2024-03-07T14:05:00", "3/7/2024 2:05 PM"}) {
    EXPECT_EQ(time.ParseDateTime(text).ToString(), "03/07/2024 14:05:00") << text;
  }
  for (const char* text : {"", "soon", "02/30/2024 10:00:00", "03/07/20 1:", "3/7/2024 x:05 PM"}) {
    EXPECT_FALSE(time.TryParseDateTime(text)) << text;
  }
  // Empty text does not expire. Unreadable text is taken for now, and a moment equal to now has
  // already expired. The dated cases rely on the clock that the fixture sets.
  EXPECT_FALSE(time.CheckExpiration(""));
  EXPECT_TRUE(time.CheckExpiration("soon"));
  EXPECT_TRUE(time.CheckExpiration("06/02/2025 10:00:00"));
  EXPECT_FALSE(time.CheckExpiration("06/02/2025 10:00:01"));
}

// An annual season ignores its years. An end without a time is the midnight that begins that day,
// so 01/05 is over at 00:00:01, and 02/29 becomes 02/28 in a common year.
TEST_F(TimeMgrTest, SeasonsRepeatAndMayCrossTheNewYear) {
  const struct {
    const char* start;
    const char* end;
    bool annually;
    const char* now;
    const char* endsAt;
  } cases[] = {
      {"12/20/2023", "01/05/2024", true, "12/25/2030", "01/05/2031 00:00:00"},
      {"12/20/2023", "01/05/2024", true, "01/02/2031", "01/05/2031 00:00:00"},
      {"12/20/2023", "01/05/2024", true, "01/05/2031 00:00:01", ""},
      {"12/20/2023", "01/05/2024", true, "12/19/2030 23:59:59", ""},
      {"10/20/2020", "11/05/2020 23:59:59", true, "11/05/2025 12:00:00", ""},
      {"02/01/2024", "02/29/2024", true, "02/10/2025", "02/28/2025 00:00:00"},
      {"02/29/2024", "03/10/2024", true, "02/28/2025", "03/10/2025 00:00:00"},
      {"10/20/2020", "11/05/2020 23:59:59", false, "11/05/2020 12:00:00", "11/05/2020 23:59:59"},
      {"10/20/2020", "11/05/2020 23:59:59", false, "11/01/2021", ""},
  };
  for (const auto& c : cases) {
    SetNow(c.now);
    const auto end = time.GetSeasonEnd(c.start, c.end, c.annually);
    EXPECT_EQ(end ? end->ToString() : "", c.endsAt) << c.start << " at " << c.now;
  }
}

TEST_F(TimeMgrTest, CountdownsCountStartedUnits) {
  // Units round up and change only past a full count: 60 stays in seconds, while 61 starts a
  // second minute.
  const std::pair<int, const char*> cases[] = {{-5, "0s"},    {60, "60s"},  {61, "2m"},
                                               {3600, "60m"}, {3601, "2h"}, {86400, "24h"},
                                               {86401, "2d"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(time.SecToString(seconds), text);
}

}  // namespace
