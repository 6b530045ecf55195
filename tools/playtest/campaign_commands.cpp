// The commands that play for days: short visits, with the app closed in between.

#include <fmt/ranges.h>

#include "engine/base/clocks.h"
#include "playtest/autoplay/player.h"
#include "playtest/campaign_log.h"
#include "playtest/command.h"
#include "progression/tutorial/tutorial_mgr.h"

namespace playtest {
namespace {

constexpr double kVisitHours[] = {8, 12.5, 17.5, 21.5};
constexpr double kVisitSec = 15 * 60;
/// A lesson that is cut short does not come back, so the player stays for the end of one.
constexpr double kFinishLessonSec = 2 * 60;
constexpr double kLookEverySec = 1;
/// Wide, so that campaigns from small seeds share no launch.
constexpr uint64_t kSeedStep = 1'000'000;

void PlayVisit(Session& session, CampaignLog& log) {
  Command::RunLine(session, "start");
  log.BeginVisit();
  Player player(session);
  const double start = RealTime::Now();
  while (RealTime::Now() - start < kVisitSec + (IsTutorialing() ? kFinishLessonSec : 0)) {
    player.Play(kLookEverySec);
    log.Look();
  }
  *session.output << log.EndVisit() << std::endl;
  // With one seed for every launch, each visit would be dealt the same puzzle boards.
  session.options.seed += kSeedStep;
  Command::RunLine(session, "quit");
  session.journal.clear();
}

/// Begins on the morning after the device's date, and stops early when the chain is finished.
CampaignLog PlayCampaign(Session& session, int days) {
  CampaignLog log;
  const DateTime eve = DeviceClock::Now().Date();
  for (int day = 1; day <= days; ++day) {
    for (const double hour : kVisitHours) {
      if (log.IsChainFinished()) break;
      DeviceClock::Set(eve.AddDays(day).AddSeconds(hour * 3600));
      PlayVisit(session, log);
    }
  }
  *session.output << log.Summary();
  return log;
}

const Command kCampaign("campaign DAYS", [](Session& session, const Arguments& arguments) {
  PlayCampaign(session, arguments.Count(0));
});

const Command kExpectPace("expect-pace", [](Session& session, const Arguments&) {
  const auto misses = PlayCampaign(session, CampaignLog::kLatestEndDay).Misses();
  if (!misses.empty()) throw Failure("{}", fmt::format("{}", fmt::join(misses, "; ")));
});

}  // namespace
}  // namespace playtest
