#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "playtest/session.h"
#include "world/areas/area_type.h"

class Node;

namespace playtest {

/// The hand of `autoplay`. Habits may read any state of the game, but act only through this. What
/// cannot be tapped just now gives false and is no failure: the habit is asked again soon.
class Player {
 public:
  explicit Player(Session& session) : session_(session) {}

  /// Does the most urgent thing that any habit finds to do, over and over.
  void Play(double seconds);

  bool Tap(std::string_view name);
  bool Tap(const Node& node);
  void TapAt(Vec2 screenPoint);
  /// For what a tap has just opened: gives it a moment to come within reach.
  bool TapSoon(std::string_view name, double seconds = 2);
  /// Drags the list around a shown node until the node is in view.
  void ScrollTo(std::string_view name);
  void ScrollTo(const Node& node);
  void Wait(double seconds) { session_.RunSeconds(seconds); }
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  bool IsIn(AreaType area) const;
  /// Taps the button that leads to a neighbouring area, and waits for the view to get there.
  bool GoTo(AreaType area, std::string_view button);

  /// True at most once in so many seconds, and at the first asking: for errands that should not
  /// crowd out everything else.
  bool Every(double seconds, const std::string& errand);

 private:
  Session& session_;
  Vec2 finger_{};
  std::map<std::string, double> lastDone_;
};

/// The order in which habits are asked. Within one priority they go by name.
enum class Priority {
  /// Follows a tutorial's pointing, which allows nothing else.
  tutorial,
  /// Answers a window that opened by itself and has something to give.
  answer,
  /// Closes whatever else is in the way, so the habits below begin with a clear view.
  dismiss,
  /// What will not wait: a thief, a passing offer.
  urgent,
  /// A trip to a screen or an area, made in one go: claiming, buying, baking. It needs a reason or
  /// `Player::Every`, and may leave its windows open.
  errand,
  /// Orders, money, tips.
  serve,
  /// When there is nothing else: inviting, walking back to the bakery.
  idle,
};

/// Something that a sensible player does. Defining one in any file of this folder teaches it:
///
///     const Habit kTakeOrders("take orders", Priority::serve,
///                             [](Player& player) { return player.Tap("OrderBubble"); });
///
/// The function says whether it did anything. It is called only in the bakery scene, several times
/// a second, so let it look at the state before it searches the screen.
struct Habit {
  using Function = bool (*)(Player&);

  Habit(std::string_view name, Priority priority, Function act);

  std::string_view name;
  Priority priority;
  Function act;
};

}  // namespace playtest
