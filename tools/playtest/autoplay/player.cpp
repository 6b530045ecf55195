/*
 * Plays the game by asking a list of habits, most urgent first, until one of them acts. Habits add
 * themselves to the list when constructed, and the autoplay command runs the loop in Player::Play.
 * A habit acts through the Player it is given, whose taps, drags and waits go to the session and
 * cost time as a hand would.
 */
#include "playtest/autoplay/player.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/base/clocks.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_queries.h"
#include "playtest/command.h"
#include "playtest/hand.h"
#include "world/areas/area_mgr.h"

namespace playtest {
namespace {

/// With the frames of the tap itself, drumming on one spot makes five taps a second.
constexpr double kPauseSec = 0.15;
/// Finding a new target and moving the finger there takes this much longer.
constexpr double kAimSec = 0.45;
constexpr float kSameSpotPixels = 60;
constexpr double kIdleSec = 0.5;
constexpr double kAreaSwitchSec = 1.5;

/// The most urgent first.
std::vector<const Habit*>& Habits() {
  // Local to the function so that it exists by the time the first Habit is constructed, whichever
  // file that is in.
  static std::vector<const Habit*> habits;
  return habits;
}

const Command kAutoplay("autoplay SECONDS", [](Session& session, const Arguments& arguments) {
  if (!AreaMgr::Instance()) throw Failure("autoplay needs the bakery: start first");
  Player(session).Play(arguments.Seconds(0));
});

}  // namespace

Habit::Habit(std::string_view name, Priority priority, Function act)
    : name(name), priority(priority), act(act) {
  Habits().push_back(this);
  // Names break ties between equal priorities, so the order does not depend on which file was
  // initialised first.
  std::ranges::sort(Habits(), {}, [](const Habit* h) { return std::tie(h->priority, h->name); });
}

void Player::Play(double seconds) {
  // The area manager is checked again before each habit, as the one before may have left the
  // bakery's scene.
  const auto acts = [this](const Habit* habit) { return AreaMgr::Instance() && habit->act(*this); };
  for (const double end = RealTime::Now() + seconds; RealTime::Now() < end;) {
    // any_of stops at the first habit that returns true, so a round holds one action, and the next
    // round starts again from the most urgent. The end is checked only between rounds, so a long
    // habit may overrun it.
    Wait(std::ranges::any_of(Habits(), acts) ? kPauseSec : kIdleSec);
  }
}

bool Player::Tap(std::string_view name) {
  const std::optional<Vec2> point = ReachablePoint(name);
  if (point) TapAt(*point);
  return point.has_value();
}

bool Player::Tap(const Node& node) {
  const std::optional<Vec2> point = node.IsShown() ? ReachablePoint(node) : std::nullopt;
  if (point) TapAt(*point);
  return point.has_value();
}

void Player::TapAt(Vec2 screenPoint) {
  playtest::TapAt(session_, screenPoint);
  // The time is paid afterwards, or a target that walks would be gone.
  if (glm::distance(std::exchange(finger_, screenPoint), screenPoint) > kSameSpotPixels)
    Wait(kAimSec);
}

bool Player::TapSoon(std::string_view name, double seconds) {
  // A window that is still popping in would move from under the finger.
  constexpr double kSettleSec = 0.3;
  if (!WaitUntil([name] { return ReachablePoint(name).has_value(); }, seconds)) return false;
  Wait(kSettleSec);
  // The name is looked up afresh, since the target may have moved or gone while it settled.
  return Tap(name);
}

void Player::ScrollTo(std::string_view name) {
  const std::vector<Node*> found = FindShown(name);
  if (!found.empty()) ScrollTo(*found.front());
}

void Player::ScrollTo(const Node& node) {
  constexpr int kMostDrags = 12;
  for (int drags = 0; drags < kMostDrags; ++drags) {
    const ScrollView* view = node.FindInParents<ScrollView>();
    if (!view) return;
    const Rect window = view->RectTr().ScreenRect();
    const Vec2 target = ScreenRectOf(node).Center();
    if (window.Contains(target)) return;
    const Vec2 reach = window.Size() * 0.45f;
    // A drag covers at most 45% of the window, which keeps the finger inside it. In a window 1000
    // tall, a target 700 below the center gives -700, cut to -450, and the next pass measures what
    // is left.
    Drag(session_, window.Center(), glm::clamp(window.Center() - target, -reach, reach));
    Wait(kIdleSec);
  }
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
  return session_.RunUntil(condition, seconds);
}

bool Player::IsIn(AreaType area) const { return AreaMgr::Instance()->curAreaType == area; }

bool Player::GoTo(AreaType area, std::string_view button) {
  if (IsIn(area)) return true;
  if (Tap(button)) Wait(kAreaSwitchSec);
  return IsIn(area);
}

// True the first time an errand is named, then once the given seconds have passed. With 10
// seconds, asking at 0, 4 and 10 gives true, false, true: a refusal does not restart the wait. A
// true answer uses up the turn, so cheap conditions belong before this call.
bool Player::Every(double seconds, const std::string& errand) {
  const auto [last, isFirst] = lastDone_.try_emplace(errand, RealTime::Now());
  if (!isFirst && RealTime::Now() - last->second < seconds) return false;
  last->second = RealTime::Now();
  return true;
}

}  // namespace playtest
