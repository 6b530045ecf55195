/*
 * Connects the grid to the scene: obstacles become world rectangles for a scan, and seekers get
 * their answers through a posted task.
 */
#include "engine/paths/path_finder.h"

#include "engine/scene/scenes.h"

Rect PathObstacle::WorldArea() const {
  // A node that mirrors its content swaps the corners, so they are sorted again below.
  const Vec2 a = GetNode().ToWorld(area.Min());
  const Vec2 b = GetNode().ToWorld(area.Max());
  return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

void PathFinder::Scan() {
  std::vector<Rect> areas;
  for (const auto* obstacle :
       Scenes::Top().FindAllInChildren<PathObstacle>(Search::includeHidden)) {
    areas.push_back(obstacle->WorldArea());
  }
  grid_ = PathGrid(bounds, cellSize, areas, clearance);
}

void Seeker::StartPath(Vec2 from, Vec2 to, Callback<const Path&> onComplete) {
  request_ = std::make_shared<Request>(from, to, std::move(onComplete));
  // The seeker holds the only lasting strong pointer. Once the request is replaced, cancelled or
  // destroyed with its seeker, lock() gives null and the task returns before it touches `this`.
  Runtime::Current().Post([this, pending = std::weak_ptr(request_)] {
    const std::shared_ptr<Request> request = pending.lock();
    if (!request) return;
    // Cleared before the callback, so that the callback sees IsDone() and may start a new path
    // without losing it.
    request_.reset();
    const PathFinder* finder = PathFinder::Instance();
    request->onComplete(finder ? finder->Grid().FindPath(request->from, request->to)
                               : Path{true, {}});
  });
}
