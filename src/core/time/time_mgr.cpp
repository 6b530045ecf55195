/*
 * Answers calendar questions by comparing parsed moments with the device's clock. Texts are tried
 * in the exact stored form first and then in a looser one, and a failed parse either gives none or
 * stands for now, depending on the method. New days are judged by date alone, while expiry and
 * seasons compare full moments. Nothing is kept between calls.
 */
#include "core/time/time_mgr.h"

#include <vector>

#include "engine/base/clocks.h"
#include "engine/base/saturate.h"
#include "engine/base/strings.h"

namespace {

constexpr int kMinuteSec = 60;
constexpr int kHourSec = 60 * kMinuteSec;
constexpr int kDaySec = 24 * kHourSec;

/// A part that is no number becomes -1, which no date or time accepts.
std::vector<int> Numbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, separator))
    numbers.push_back(ParseInt(part).value_or(-1));
  return numbers;
}

std::optional<DateTime> ParseCommonForm(std::string_view text) {
  // Turning "T" into a space makes "2024-03-07T14:05" two words, a date and a time.
  const auto words = Split(ReplaceAll(Trim(text), "T", " "), ' ');
  const std::string dateText = ReplaceAll(words[0], "-", "/");
  const std::vector<int> date = Numbers(dateText, '/');
  // A date alone means its midnight.
  std::vector<int> time = Numbers(words.size() > 1 ? words[1] : "0:0", ':');
  if (words.size() > 3 || date.size() != 3 || time.size() < 2 || time.size() > 3)
    return std::nullopt;
  // Adds zero seconds when only hours and minutes were written.
  time.resize(3);

  if (words.size() == 3) {
    if ((words[2] != "AM" && words[2] != "PM") || time[0] < 0 || time[0] > 12) return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12
    // and 2 PM gives 14.
    time[0] = time[0] % 12 + (words[2] == "PM" ? 12 : 0);
  }
  // A first slash at index 4 follows a four-digit year, as in "2024/03/07"; otherwise the month
  // leads, as in "3/7/2024".
  const bool yearFirst = dateText.find('/') == 4;
  return yearFirst ? DateTime::Make(date[0], date[1], date[2], time[0], time[1], time[2])
                   : DateTime::Make(date[2], date[0], date[1], time[0], time[1], time[2]);
}

/// The midnight that begins the same date in another year; 29 February may become the 28th.
std::optional<DateTime> InYear(DateTime date, int year) {
  const auto moved = DateTime::Make(year, date.Month(), date.Day());
  // 29 February has no place in 2023, so the second try takes the 28th.
  return moved ? moved : DateTime::Make(year, date.Month(), date.Day() - 1);
}

}  // namespace

DateTime TimeMgr::GetCurTime() const { return DeviceClock::Now(); }

std::optional<DateTime> TimeMgr::TryParseDateTime(std::string_view text) const {
  const auto exact = DateTime::Parse(text);
  return exact ? exact : ParseCommonForm(text);
}

DateTime TimeMgr::ParseDateTime(std::string_view text) const {
  return TryParseDateTime(text).value_or(GetCurTime());
}

int TimeMgr::GetTotalSecBetweenCurTime(DateTime time) const {
  return TruncateToInt(time.SecondsSince(GetCurTime()));
}

int TimeMgr::GetNexDayGapSec() const {
  return GetTotalSecBetweenCurTime(GetCurTime().Date().AddDays(1));
}

bool TimeMgr::CheckExpiration(std::string_view text) const {
  if (text.empty()) return false;
  const DateTime end = ParseDateTime(text);
  // An unreadable text was read as now a moment earlier, so it counts as expired.
  return end <= GetCurTime();
}

bool TimeMgr::CheckNextDay(DateTime now, std::optional<DateTime> lastLoginTime) const {
  // By whole dates: a start within the day's last second would otherwise turn the day twice.
  return !lastLoginTime || now.Date() > lastLoginTime->Date();
}

bool TimeMgr::CheckNextDay(std::optional<DateTime> lastLoginTime) const {
  return CheckNextDay(GetCurTime(), lastLoginTime);
}

bool TimeMgr::CheckSeason(std::string_view sData, std::string_view eData, bool annually) const {
  return GetSeasonEnd(sData, eData, annually).has_value();
}

std::optional<DateTime> TimeMgr::GetSeasonEnd(std::string_view sData, std::string_view eData,
                                              bool annually) const {
  const DateTime now = GetCurTime();
  // All comparisons use the one `now`. In a season that is not annual, an unreadable bound equals
  // it and so shuts nothing out.
  const DateTime start = TryParseDateTime(sData).value_or(now);
  const DateTime end = TryParseDateTime(eData).value_or(now);
  if (!annually) return start <= now && now <= end ? std::optional(end) : std::nullopt;

  // In January the running season may be the one that began last year.
  for (int year : {now.Year(), now.Year() - 1}) {
    const auto from = InYear(start, year);
    // Keeps the span in years: for 12/20/2023 to 1/5/2024, asked on 1/3/2025, the try with 2024
    // gives 12/20/2024 to 1/5/2025, which matches.
    const auto until = InYear(end, year + end.Year() - start.Year());
    if (from && until && *from <= now && now <= *until) return until;
  }
  return std::nullopt;
}

std::string TimeMgr::SecToString(int seconds) const {
  // Rounds up: 61 seconds in minutes is 60 / 60 + 1 = 2, while 60 stays below the next step and
  // gives 1.
  const auto started = [seconds](int unit) { return std::to_string((seconds - 1) / unit + 1); };
  if (seconds <= 0) return "0s";
  if (seconds <= kMinuteSec) return started(1) + "s";
  if (seconds <= kHourSec) return started(kMinuteSec) + "m";
  // The limits are inclusive, so exactly one day shows "24h" and one second more shows "2d".
  if (seconds <= kDaySec) return started(kHourSec) + "h";
  return started(kDaySec) + "d";
}
