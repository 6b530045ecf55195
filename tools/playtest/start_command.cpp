/*
 * Launches the game and taps through its opening until the bakery scene is current and has run one
 * more frame. Each step waits for its target to show before touching it, and a wait that runs out
 * throws a Failure naming what was awaited.
 */
#include "engine/scene/scenes.h"
#include "playtest/command.h"
#include "playtest/hand.h"

namespace playtest {
namespace {

// Limits each wait, not the whole command: with the age check there are five waits, so up to 150
// in all.
constexpr double kStepLimitSec = 30;
/// Thirty rows of the year picker.
constexpr Vec2 kToAnAdultYear{0, 3000};

void Await(Session& session, const char* what, const std::function<bool()>& condition) {
  if (!session.RunUntil(condition, kStepLimitSec)) throw Failure("{} did not come", what);
}

void TapWhenReachable(Session& session, const char* name) {
  Await(session, name, [name] { return ReachablePoint(name).has_value(); });
  Tap(session, name);
}

void PassAgeCheck(Session& session) {
  Await(session, "the year picker", [] { return ReachablePoint("Picker/Years").has_value(); });
  Drag(session, RequireReachable("Picker/Years"), kToAnAdultYear);
  TapWhenReachable(session, "OkBtn");
  TapWhenReachable(session, "AgreeBtn");
}

const Command kStart("start", [](Session& session, const Arguments&) {
  session.Launch();
  Await(session, "the title's prompt",
        [] { return Scenes::CurrentName() == "Title" && !FindShown("TouchToStart").empty(); });
  Tap(session, "TouchToStart");
  // Looked up once, without waiting, so the canvas must already be shown when the tap returns.
  if (!FindShown("CheckAgeCanvas").empty()) PassAgeCheck(session);
  Await(session, "the bakery scene", [] { return Scenes::CurrentName() == "Bakery"; });
  session.RunFrames(1);
});

}  // namespace
}  // namespace playtest
