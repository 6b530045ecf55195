/*
 * Keeps a moment as text in the save and reads it afresh at each question, so objects with the
 * same key agree. Parsing goes through `ReadSavedTime`, which also serves times held in records.
 * The day and wait questions then work on the moment or on its absence.
 */
#include "core/time/saved_time.h"

#include <algorithm>
#include <set>

#include "core/save/save_loader.h"
#include "core/time/time_mgr.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/scene/singleton.h"

namespace {

/// Each damaged time is reported once a run, however often its feature looks at it.
struct ReportedTimes : Singleton<ReportedTimes> {
  std::set<std::string, std::less<>> names;
};

}  // namespace

std::optional<DateTime> ReadSavedTime(std::string_view where, std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::optional<DateTime> time = TimeMgr::Instance().TryParseDateTime(text);
  // The name is added only after a failed read, and `second` is true only the first time, so later
  // failures stay silent.
  if (!time && ReportedTimes::Instance().names.emplace(where).second) {
    Log::Error("The saved {} is damaged (no time reads from it); it counts as none", where);
  }
  return time;
}

std::string SavedTime::Text() const { return SaveLoader::Instance().GetStr(key_); }

std::optional<DateTime> SavedTime::Read() const { return ReadSavedTime(key_, Text()); }

// Looks at the raw text, so a damaged time is not empty although `Read` gives none.
bool SavedTime::IsEmpty() const { return Text().empty(); }

bool SavedTime::IsBeforeToday() const { return IsBeforeDayOf(TimeMgr::Instance().GetCurTime()); }

bool SavedTime::IsBeforeDayOf(DateTime now) const {
  return TimeMgr::Instance().CheckNextDay(now, Read());
}

int SavedTime::SecondsAhead() const {
  const std::optional<DateTime> time = Read();
  return time ? TimeMgr::Instance().GetTotalSecBetweenCurTime(*time) : 0;
}

int SavedTime::WaitLeft(int waitSec) const {
  const std::optional<DateTime> began = Read();
  if (!began) return 0;
  const double since = TimeMgr::Instance().GetCurTime().SecondsSince(*began);
  // With a wait of 60 that began 45.5 seconds ago, 14.5 are left and 15 is returned; a finished
  // wait goes below zero and is held at 0.
  return std::max(0, CeilToInt(waitSec - since));
}

void SavedTime::SetDaysAhead(int days) const {
  const TimeMgr& time = TimeMgr::Instance();
  // The time of day is kept: this adds days to the present moment, not to midnight.
  SaveLoader::Instance().SetStr(key_, time.DateTimeToString(time.GetCurTime().AddDays(days)));
}

void SavedTime::Clear() const { SaveLoader::Instance().SetStr(key_, ""); }
