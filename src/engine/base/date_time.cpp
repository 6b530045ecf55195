/*
 * Keeps a moment as one count of ticks since the start of year 1, with no time zone, and derives
 * the calendar fields from it by division. Every change goes through FromTicks, which holds the
 * count between the first tick of year 1 and the last of year 9999. Text and calendar fields come
 * in through Make, which refuses what is no real date.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/strings.h"

namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kEndDay = chrono::year(10'000) / 1 / 1;
// One tick before year 10,000 begins.
constexpr int64_t kLastTick = (kEndDay - kFirstDay).count() * kTicksPerDay - 1;

chrono::year_month_day CalendarDay(int64_t ticks) {
  return kFirstDay + chrono::days(ticks / kTicksPerDay);
}

int SecondOfDay(int64_t ticks) {
  return static_cast<int>(ticks % kTicksPerDay / DateTime::kTicksPerSecond);
}

bool Within(int value, int least, int most) { return value >= least && value <= most; }

}  // namespace

std::optional<DateTime> DateTime::Make(int year, int month, int day, int hour, int minute,
                                       int second) {
  if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, 31) ||
      !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
    return std::nullopt;
  }
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // The ranges above let 31 April or 29 February 2023 through; this check does not.
  if (!date.ok()) return std::nullopt;
  const int64_t days = (chrono::sys_days(date) - kFirstDay).count();
  return FromTicks(days * kTicksPerDay + (hour * 3600 + minute * 60 + second) * kTicksPerSecond);
}

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime time;
  time.ticks_ = std::clamp<int64_t>(ticks, 0, kLastTick);
  return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Month comes first: "3/5/2024 7:08:09" is 5 March. Without a second half the time is midnight.
  const auto halves = Split(Trim(text), ' ');
  const auto date = Split(halves[0], '/');
  const auto time = Split(halves.size() > 1 ? halves[1] : "0:0:0", ':');
  if (halves.size() > 2 || date.size() != 3 || time.size() != 3) return std::nullopt;
  // A part that is no number becomes -1, which lies outside every range in Make.
  const auto number = [](const std::string& part) { return ParseInt(part).value_or(-1); };
  return Make(number(date[2]), number(date[0]), number(date[1]), number(time[0]), number(time[1]),
              number(time[2]));
}

DateTime DateTime::SystemNow() {
  const auto now = chrono::system_clock::now();
  // Calendar fields hold whole seconds, so the fraction is split off here and added back at the
  // end.
  const auto whole = chrono::floor<chrono::seconds>(now);
  const std::time_t seconds = chrono::system_clock::to_time_t(whole);
  std::tm local{};
  localtime_r(&seconds, &local);
  return Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              std::min(local.tm_sec, 59))
      .value_or(DateTime())
      .AddSeconds(chrono::duration<double>(now - whole).count());
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{CalendarDay(ticks_).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{CalendarDay(ticks_).day()}); }
int DateTime::Hour() const { return SecondOfDay(ticks_) / 3600; }
int DateTime::Minute() const { return SecondOfDay(ticks_) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(ticks_) % 60; }

DateTime DateTime::Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
  // Clamping lets NaN through, and rounding it to an integer has no defined result.
  if (std::isnan(seconds)) return *this;
  constexpr auto kWholeRange = static_cast<double>(kLastTick);
  // Clamped before rounding, so that even an infinite number of seconds fits the integer. The sum
  // then stops at the first or last tick.
  return FromTicks(ticks_ +
                   std::llround(std::clamp(seconds * kTicksPerSecond, -kWholeRange, kWholeRange)));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

// Negative when `earlier` is in fact the later one.
double DateTime::SecondsSince(DateTime earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond;
}

// Parse reads this form back, but the fraction of a second is lost.
std::string DateTime::ToString() const {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(),
                     Minute(), Second());
}
