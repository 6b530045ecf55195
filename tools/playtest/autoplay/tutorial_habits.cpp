#include "playtest/autoplay/tutorial_habits.h"

#include "engine/base/clocks.h"
#include "engine/scene/node.h"
#include "playtest/autoplay/player.h"
#include "playtest/command.h"
#include "playtest/hand.h"
#include "progression/tutorial/steps/wait_steps.h"
#include "progression/tutorial/tutorial_mgr.h"

namespace playtest {
namespace {

constexpr double kTutorialLimitSec = 240;
constexpr double kPauseSec = 0.15;
/// Long enough for any line to be typed and read.
constexpr double kReadingSec = 3;

/// A dialogue with touch also has a next button, so what is highlighted comes first.
constexpr std::string_view kAskedFor[] = {"TutorialHole", "TutorialPanel", "ItemFocus",
                                          "TutorialNextBtn"};

const TouchVisitorTutorialStep* RunningVisitorStep() {
  const Tutorial* tutorial = TutorialMgr::Instance()->curTutorial;
  return dynamic_cast<TouchVisitorTutorialStep*>(tutorial ? tutorial->curTutorialStep : nullptr);
}

bool IsAsking() {
  return std::ranges::any_of(kAskedFor, [](auto name) { return ReachablePoint(name).has_value(); });
}

const Habit kFollowTutorial("follow the tutorial", Priority::tutorial, [](Player& player) {
  if (!IsTutorialing()) return false;
  if (IsAsking()) player.Wait(kReadingSec);
  // No overlay is up while a visitor is to be tapped, so a window may have to be closed first.
  if (!TapTutorial(player) && RunningVisitorStep()) player.Tap("CloseBtn");
  return true;
});

const Command kFollow("follow-tutorial [FOLDER]", [](Session& session, const Arguments& arguments) {
  if (!IsTutorialing()) throw Failure("no tutorial is running");
  const Tutorial& tutorial = *TutorialMgr::Instance()->curTutorial;
  const double end = RealTime::Now() + kTutorialLimitSec;
  Player player(session);
  for (int shots = 0; tutorial.curTutorialStep; player.Wait(kPauseSec)) {
    if (RealTime::Now() > end) {
      throw Failure("the tutorial is stuck at step {}, a {}", tutorial.curTutorialStep->stepOrder,
                    tutorial.curTutorialStep->Kind());
    }
    if (arguments.Has(0) && IsAsking()) {
      player.Wait(kReadingSec);
      Command::RunLine(session, fmt::format("shot \"{}/{}_{:02}.png\"", arguments.Word(0),
                                            tutorial.tutorialType, shots++));
    }
    TapTutorial(player);
  }
});

}  // namespace

bool TapTutorial(Player& player) {
  if (const TouchVisitorTutorialStep* visit = RunningVisitorStep()) {
    const Node* visitor = visit->FindVisitor();
    return visitor && player.Tap(*visitor);
  }
  return std::ranges::any_of(kAskedFor, [&](std::string_view name) { return player.Tap(name); });
}

}  // namespace playtest
