#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/scene/routine.h"
#include "engine/scene/singleton.h"

/// The game's calendar, on the device's local clock: stored moments, new days, seasons and
/// countdown texts. A moment is stored as "MM/dd/yyyy HH:mm:ss" whatever the device's language.
class TimeMgr : public Singleton<TimeMgr> {
 public:
  DateTime GetCurTime() const;
  std::string DateTimeToString(DateTime time) const { return time.ToString(); }
  std::string GetCurTimeToString() const { return DateTimeToString(GetCurTime()); }

  /// Also takes the common forms "3/7/2024 2:05 PM" and "2024-03-07 14:05".
  std::optional<DateTime> TryParseDateTime(std::string_view text) const;
  /// A text that does not parse reads as now, which suits a question of how long ago.
  DateTime ParseDateTime(std::string_view text) const;

  /// Whole seconds from now until `time`; negative once it is past.
  int GetTotalSecBetweenCurTime(DateTime time) const;
  /// Whole seconds until midnight.
  int GetNexDayGapSec() const;

  /// An empty text never expires.
  bool CheckExpiration(std::string_view text) const;
  /// Whether a new day has begun since a stored moment. It has if there is none, which is also
  /// what a stored text that does not read gives (`SavedTime`): read as now, it would keep the day
  /// from ever turning.
  bool CheckNextDay(DateTime now, std::optional<DateTime> lastLoginTime) const;
  bool CheckNextDay(std::optional<DateTime> lastLoginTime) const;

  /// An annual season runs from the midnight that begins its first date to the one that begins its
  /// last, and may cross the new year.
  bool CheckSeason(std::string_view sData, std::string_view eData, bool annually) const;
  /// When the running season ends, for countdowns; none out of season.
  std::optional<DateTime> GetSeasonEnd(std::string_view sData, std::string_view eData,
                                       bool annually) const;

  /// The largest unit that fits, counting started ones: "59s", "2m", "24h", "2d".
  std::string SecToString(int seconds) const;

  /// A wait holds no progress, so there is nothing to cache.
  Wait GetOrAddWaitForSec(float seconds) const { return Seconds(seconds); }
};
