#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace playtest {

/// Watches a player over many visits, notes when each milestone falls, and judges the pace.
class CampaignLog {
 public:
  static constexpr int kLatestEndDay = 21;

  // All three need the bakery scene. `Look` wants calling about once a second of play.
  void BeginVisit();
  void Look();
  /// Gives the visit's line of the report.
  std::string EndVisit();

  bool IsChainFinished() const { return chainEnd_.has_value(); }
  std::string Summary() const;
  /// A line for each promise of data/README.md's "Pace" that the campaign broke.
  std::vector<std::string> Misses() const;

 private:
  struct Moment {
    int day = 0;  ///< From 1.
    double playedMinutes = 0;
  };

  struct Visit {
    DateTime start;
    int64_t earned = 0;
    int purchases = 0;
    int ads = 0;
  };

  Moment Now() const;
  void LookAtQuest();
  bool HasSomethingWithinReach() const;

  std::vector<Visit> visits_;
  double earlierVisitsSec_ = 0;
  int adsBeforeVisit_ = 0;
  int gold_ = 0;
  int mostGold_ = 0;
  int visitsWithNothingToBuy_ = 0;

  std::string quest_;
  DateTime questStart_;
  std::string longestQuest_;
  double longestQuestHours_ = 0;

  std::optional<Moment> openingEnd_;
  std::optional<Moment> tutorialsEnd_;
  std::optional<Moment> firstQuestsEnd_;
  std::optional<Moment> gardenBought_;
  std::optional<Moment> chainEnd_;
};

}  // namespace playtest
