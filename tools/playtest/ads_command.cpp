/*
 * Lets a script decide how ads end, from a word parsed into an AdOutcome.
 */
#include "platform/services/ad_mediation.h"
#include "playtest/command.h"

namespace playtest {
namespace {

const Command kAds("ads reward|close|fail|none|player", [](Session& session,
                                                           const Arguments& arguments) {
  const auto outcome = ParseEnum<platform::AdOutcome>(arguments.Word(0));
  if (!outcome) throw Failure("an ad cannot end in \"{}\"", arguments.Word(0));
  const Action script = [outcome] { platform::AdMediation::Instance().scriptedOutcome = *outcome; };
  // Kept for later runtimes as well as run now; another ads command replaces it.
  session.runtimeSetUps["ads"] = script;
  script();
});

}  // namespace
}  // namespace playtest
