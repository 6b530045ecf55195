/*
 * Walks a node along paths from the `Seeker`. `MoveTo` asks for a path, `OnPathComplete` starts
 * `ProcessMove` on it, and that routine steps towards one waypoint after another, frame by frame,
 * before it runs the callback. A new request replaces `endCallback`, and `StopMove` drops it.
 */
#include "characters/walker.h"

#include <algorithm>
#include <utility>

#include "core/settings/game_setting.h"
#include "engine/base/clocks.h"
#include "engine/paths/path_finder.h"
#include "engine/scene/node.h"

void Walker::OnAttach() { seeker = &GetNode().GetOrAdd<Seeker>(); }

void Walker::OnDisable() {
  StopMove();
  // A walker hidden while seated forgets the seat, so a later release does not throw it back to an
  // old spot.
  releasePos.reset();
}

float Walker::Speed() const { return GameSetting::moveSpeed * multiMoveSpeed; }

bool Walker::IsMoving() const { return moveCor.IsRunning() || !seeker->IsDone(); }

void Walker::MoveTo(Vec2 target, Action onArrival) {
  const Vec2 here = GetNode().Position();
  if (Distance(here, target) < kNearDistance) {
    // Stops before the callback and not after it, because the callback may start a walk of its
    // own.
    StopMove();
    onArrival();
    return;
  }
  // The old walk goes on until the new path is in, so that a change of mind does not stutter.
  endCallback = std::move(onArrival);
  seeker->StartPath(here, target, [this](const Path& found) { OnPathComplete(found); });
}

void Walker::StopMove() {
  seeker->CancelCurrentPathRequest();
  endCallback = nullptr;
  moveCor.Stop();
}

void Walker::SetPosition(bool set, Vec2 point) {
  if (set) {
    StopMove();
    releasePos = GetNode().Position();
    JumpTo(point);
  } else if (releasePos) {
    // Empties `releasePos` as it reads it, so a second release does nothing.
    JumpTo(*std::exchange(releasePos, std::nullopt));
  }
}

void Walker::JumpTo(Vec2 point) {
  const Vec2 from = GetNode().Position();
  GetNode().SetPosition(point);
  onJumped(from);
}

void Walker::OnPathComplete(const Path& found) {
  moveCor.Stop();
  if (found.error) return endCallback.Take()();
  moveCor = StartRoutine(ProcessMove(found.waypoints));
}

Routine Walker::ProcessMove(std::vector<Vec2> path) {
  Node& node = GetNode();
  for (size_t currentWayPoint = 0; currentWayPoint < path.size();) {
    const Vec2 wayPoint = path[currentWayPoint];
    const float step = std::max(GameTime::Delta() * Speed(), 0.f);
    node.SetPosition(MoveTowards(node.Position(), wayPoint, step));
    co_await NextFrame();
    const Vec2 left = wayPoint - node.Position();
    // Compares squares: the usual 0.1 means a reach of about 0.32 units.
    if (glm::dot(left, left) < nextWayPointDistance) ++currentWayPoint;
  }
  // Cleared before the callback, so that a `StopMove` made inside it does not stop the very
  // routine that is running it.
  moveCor = {};
  // While a request is open, the callback belongs to the walk that is still to come.
  if (seeker->IsDone()) endCallback.Take()();
}
