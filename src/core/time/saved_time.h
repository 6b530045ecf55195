#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

/// A moment that a feature keeps in the save under a key of its own: a last claim or use, or the
/// end of a wait. A text that does not read is no moment at all, so a daily offer or a wait that
/// depends on it is open again rather than shut for good. That is logged once a run, and the
/// feature writes a sound time at its next use.
class SavedTime {
 public:
  explicit SavedTime(std::string key) : key_(std::move(key)) {}

  /// None when nothing is saved, or what is saved does not read.
  std::optional<DateTime> Read() const;
  /// Nothing at all is saved.
  bool IsEmpty() const;
  /// Also true when there is no moment.
  bool IsBeforeToday() const;
  bool IsBeforeDayOf(DateTime now) const;
  /// Whole seconds until it comes; 0 when there is no moment, and negative once it is past.
  int SecondsAhead() const;
  /// Seconds, rounded up, until a wait that began at this moment is over; 0 when none runs.
  int WaitLeft(int waitSec) const;

  void SetNow() const { SetDaysAhead(0); }
  void SetDaysAhead(int days) const;
  void Clear() const;

 private:
  std::string Text() const;

  std::string key_;
};

/// A saved time that is kept inside a record: `where` names it in the log. None when the text is
/// empty or does not read.
std::optional<DateTime> ReadSavedTime(std::string_view where, std::string_view text);
