// The commands that act as the player.

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "playtest/command.h"
#include "playtest/hand.h"

namespace playtest {
namespace {

// Reads two words in a row, so drag passes 1 to skip the name. Number has already refused what is
// not finite, and the clamp keeps huge values within a million pixels either way.
Vec2 Pair(const Arguments& arguments, size_t first) {
  constexpr double kFarthest = 1e6;
  return Vec2(std::clamp(arguments.Number(first), -kFarthest, kFarthest),
              std::clamp(arguments.Number(first + 1), -kFarthest, kFarthest));
}

const Command kTap("tap NAME [TIMES]", [](Session& session, const Arguments& arguments) {
  const int times = arguments.Has(1) ? arguments.Count(1) : 1;
  // The name is looked up again for each tap, so the command fails if an earlier tap hid or
  // covered the node. With 0 times nothing is tapped or even looked up.
  for (int tap = 0; tap < times; ++tap) Tap(session, arguments.Word(0));
});

// For a script that visits whatever there is, such as the stress tool's on damaged tables.
const Command kTapIfShown("tap-if-shown NAME", [](Session& session, const Arguments& arguments) {
  // A node that is missing, hidden, covered or off the screen is passed over without a failure.
  if (const std::optional<Vec2> point = ReachablePoint(arguments.Word(0))) TapAt(session, *point);
});

const Command kTapAt("tap-at X Y", [](Session& session, const Arguments& arguments) {
  TapAt(session, Pair(arguments, 0));
});

const Command kDrag("drag NAME DX DY", [](Session& session, const Arguments& arguments) {
  // Both the node and the numbers are checked before the press is sent, so a bad line leaves no
  // finger down.
  Drag(session, RequireReachable(arguments.Word(0)), Pair(arguments, 1));
});

const Command kFling("fling NAME DX DY", [](Session& session, const Arguments& arguments) {
  Drag(session, RequireReachable(arguments.Word(0)), Pair(arguments, 1), /*fling=*/true);
});

const Command kKey("key KEY", [](Session& session, const Arguments& arguments) {
  const std::optional<Key> key = KeyNamed(arguments.Word(0));
  if (!key) throw Failure("\"{}\" is no key", arguments.Word(0));
  Input::Instance().QueueKey(*key);
  session.RunFrames(2);
});

const Command kScrollTo("scroll-to NAME", [](Session& session, const Arguments& arguments) {
  // Needs only a shown node, not a reachable one, because the row may still be scrolled out of
  // sight.
  for (const Node* node : FindShown(arguments.Word(0))) {
    ScrollView* view = node->FindInParents<ScrollView>();
    const RectTransform* rect = RectTransform::Find(*node);
    // Other nodes of that name may lie outside a scroll view; the first that can be scrolled to is
    // used.
    if (!view || !rect) continue;
    view->Reveal(*rect);
    session.RunFrames(1);
    return;
  }
  throw Failure("{} is not shown in a scroll view", arguments.Word(0));
});

}  // namespace
}  // namespace playtest
