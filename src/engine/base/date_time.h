#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A local date and time of day in the years 1 to 9999, without a zone. Arithmetic stops at the
/// ends of that range. The default is its first moment.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  DateTime() = default;

  /// Gives nothing for a date or time that does not exist.
  static std::optional<DateTime> Make(int year, int month, int day, int hour = 0, int minute = 0,
                                      int second = 0);
  static DateTime FromTicks(int64_t ticks);
  /// From "MM/dd/yyyy HH:mm:ss"; the time of day may be left out.
  static std::optional<DateTime> Parse(std::string_view text);
  /// What the machine's clock shows. The game asks `DeviceClock::Now` instead.
  static DateTime SystemNow();

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  /// The midnight that began this day.
  DateTime Date() const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const;
  double SecondsSince(DateTime earlier) const;

  /// As "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};
