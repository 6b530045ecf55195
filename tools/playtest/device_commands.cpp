// The commands for the device: its clock, the app's life, and the journal.

#include "app/lifecycle.h"
#include "engine/base/clocks.h"
#include "playtest/command.h"

namespace playtest {
namespace {

// Throws before the command has touched anything, so a script that forgot to launch fails at that
// line.
void RequireLaunched(const Session& session) {
  if (!session.IsLaunched()) throw Failure("the app is not running");
}

const Command kClock("clock MM/dd/yyyy HH:mm:ss", [](Session&, const Arguments& arguments) {
  // The usage splits the date from the time, so they are joined again for parsing.
  const std::string text = arguments.Word(0) + ' ' + arguments.Word(1);
  const std::optional<DateTime> time = DateTime::Parse(text);
  if (!time) throw Failure("\"{}\" is no date and time", text);
  DeviceClock::Set(*time);
});

const Command kSkip("skip SECONDS", [](Session&, const Arguments& arguments) {
  // Number, not Seconds, so a negative amount turns the clock back. No frames are run, unlike in
  // wait.
  DeviceClock::Set(DeviceClock::Now().AddSeconds(arguments.Number(0)));
});

const Command kWait("wait SECONDS", [](Session& session, const Arguments& arguments) {
  session.RunSeconds(arguments.Seconds(0));
});

const Command kLaunch("launch", [](Session& session, const Arguments&) { session.Launch(); });

const Command kQuit("quit", [](Session& session, const Arguments&) {
  RequireLaunched(session);
  QuitApp();
  session.Restart();
});

// Goes straight to the restart without QuitApp, so nothing that quitting does takes place.
const Command kKill("kill", [](Session& session, const Arguments&) {
  RequireLaunched(session);
  session.Restart();
});

// Focus goes before the pause begins; resume undoes the two in the opposite order.
const Command kPause("pause", [](Session& session, const Arguments&) {
  RequireLaunched(session);
  Runtime::Current().SetFocused(false);
  SetAppPaused(true);
});

const Command kResume("resume", [](Session& session, const Arguments&) {
  RequireLaunched(session);
  SetAppPaused(false);
  Runtime::Current().SetFocused(true);
});

const Command kEvents("events", [](Session& session, const Arguments&) {
  // The exchange empties the journal, so an entry is printed once and a later expect-event no
  // longer finds it.
  for (const auto& entry : std::exchange(session.journal, {})) {
    *session.output << entry.ToJson() << '\n';
  }
});

/// Passes when a line that `events` would print holds the text.
const Command kExpectEvent("expect-event TEXT...",
                           [](Session& session, const Arguments& arguments) {
                             // Entries stay in the journal, so one of them can satisfy several
                             // expectations, and their order is not checked.
                             for (const auto& entry : session.journal) {
                               // The text is matched against the JSON as it stands. The usage ends
                               // in dots, so quotes in the script's line are part of what is
                               // looked for.
                               if (entry.ToJson().find(arguments.Word(0)) != std::string::npos)
                                 return;
                             }
                             throw Failure("no event holds {}", arguments.Word(0));
                           });

const Command kAllowErrors("allow-errors",
                           [](Session& session, const Arguments&) { session.allowErrors = true; });

}  // namespace
}  // namespace playtest
