/*
 * Finds nodes that a player could see and acts on them through queued input. A name is matched
 * against the shown nodes, and ReachablePoint then tries several spots on a node until one takes
 * the tap. RequireReachable does the same but throws the reason when there is none. TapAt and Drag
 * run frames between their events, so the scene may have changed when they return.
 */
#include "playtest/hand.h"

#include "engine/base/strings.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"

namespace playtest {
namespace {

constexpr int kDragFrames = 12;
constexpr int kRestFrames = 18;

void CollectShown(Node& node, std::string_view tail, std::vector<Node*>& found) {
  // Ends the descent too, so nothing below a hidden node is found.
  if (!node.IsShown()) return;
  if (node.PathEndsWith(tail)) found.push_back(&node);
  for (Node* child : node.Children()) CollectShown(*child, tail, found);
}

/// A figure's node is at its feet, so in the world aim at its collider.
Vec2 MiddleOf(const Node& node) {
  // A node with a RectTransform is aimed at by its rectangle, and so is one without any collider.
  const Collider* collider = RectTransform::Find(node) ? nullptr : node.FindInChildren<Collider>();
  return collider ? Camera::MainWorldToScreen() * collider->WorldCenter()
                  : ScreenRectOf(node).Center();
}

bool IsOnScreen(Vec2 point) { return Rect::FromCorners({0, 0}, Screen::Size()).Contains(point); }

}  // namespace

std::vector<Node*> FindShown(std::string_view name) {
  const size_t at = name.rfind('@');
  // Row@2 gives 2 and the name Row. If what follows the @ is not a number, the whole text is taken
  // as the name.
  const std::optional<int> number = at == name.npos ? std::nullopt : ParseInt(name.substr(at + 1));
  std::vector<Node*> found;
  CollectShown(Scenes::Top(), number ? name.substr(0, at) : name, found);
  if (!number) return found;
  // Numbers start at 1; one past the last match finds nothing rather than failing.
  if (*number < 1 || *number > std::ssize(found)) return {};
  return {found[*number - 1]};
}

std::optional<Vec2> ReachablePoint(const Node& node) {
  // A backdrop, or a row that is half scrolled out, is free only towards its edges.
  static const Vec2 kAims[] = {{0, 0}, {0, 0.45f}, {0, -0.45f}, {-0.45f, 0}, {0.45f, 0}};
  const Vec2 middle = MiddleOf(node);
  const Vec2 size = ScreenRectOf(node).Size();
  for (const Vec2& aim : kAims) {
    // Aims are fractions of the node's size: on one of 200 by 100 around (300, 400), the second
    // aim is (300, 445). At 0.45 instead of 0.5 the point stays just inside the edge.
    const Vec2 point = middle + aim * size;
    if (IsOnScreen(point) && TapReaches(node, point)) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> ReachablePoint(std::string_view name) {
  for (const Node* node : FindShown(name)) {
    if (const std::optional<Vec2> point = ReachablePoint(*node)) return point;
  }
  return std::nullopt;
}

Vec2 RequireReachable(std::string_view name) {
  if (const std::optional<Vec2> point = ReachablePoint(name)) return *point;
  // From here on it only looks for the reason, judged by the first shown match and its middle.
  const std::vector<Node*> nodes = FindShown(name);
  if (nodes.empty()) {
    throw Failure("{} {}", name, Scenes::Top().Find(name) ? "is hidden" : "does not exist");
  }
  const Vec2 middle = MiddleOf(*nodes.front());
  if (!IsOnScreen(middle)) throw Failure("{} is off the screen", name);
  const Node* cover = TopTargetAt(middle);
  // A target inside the node itself is no cover, so the node is then said to take no taps.
  if (!cover || cover->IsInside(*nodes.front())) throw Failure("{} takes no taps now", name);
  throw Failure("{} is covered by {}", name, cover->Path());
}

void TapAt(Session& session, Vec2 point) {
  // The press gets a frame of its own, so that the game sees it before the release.
  Input::Instance().QueuePress(point);
  session.RunFrames(1);
  Input::Instance().QueueRelease(point);
  // The second frame lets what the tap opened start.
  session.RunFrames(2);
}

void Tap(Session& session, std::string_view name) { TapAt(session, RequireReachable(name)); }

void Drag(Session& session, Vec2 from, Vec2 offset, bool fling) {
  Input::Instance().QueuePress(from);
  session.RunFrames(1);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Each move is reckoned from the start, so no rounding adds up: with an offset of 120, frame 3
    // is at 30 and frame 12 exactly at the end.
    Input::Instance().QueueMove(from + offset * (static_cast<float>(frame) / kDragFrames));
    session.RunFrames(1);
  }
  // Holding still for these frames lets the movement die down before the release; a fling lifts at
  // once.
  if (!fling) session.RunFrames(kRestFrames);
  Input::Instance().QueueRelease(from + offset);
  session.RunFrames(2);
}

}  // namespace playtest
