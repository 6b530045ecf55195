#pragma once

#include "engine/paths/path_grid.h"
#include "engine/scene/scene_singleton.h"

/// Floor that nobody walks on. It counts also while hidden, since the grid is scanned only once and
/// furniture is bought later.
class PathObstacle : public Component {
 public:
  /// `area` is relative to the node.
  explicit PathObstacle(Rect area) : area(area) {}

  Rect WorldArea() const;

  Rect area;
};

/// The scene's walkable floor: all of `bounds` but for the obstacles. Seekers ask it the way.
class PathFinder : public SceneSingleton<PathFinder> {
 public:
  /// Builds the grid from the scene's obstacles as they stand. Until then every request fails.
  void Scan();
  const PathGrid& Grid() const { return grid_; }

  // World units.
  Rect bounds;
  float cellSize = 0.2f;
  /// How far walkers keep from obstacles.
  float clearance = 0.1f;

 private:
  PathGrid grid_;
};

/// One walker's path requests. The answer comes before the next frame, never inside the call, and
/// not at all once the request is replaced or cancelled or the walker is gone.
class Seeker : public Component {
 public:
  void StartPath(Vec2 from, Vec2 to, Callback<const Path&> onComplete);
  void CancelCurrentPathRequest() { request_.reset(); }
  bool IsDone() const { return !request_; }

 private:
  struct Request {
    Vec2 from;
    Vec2 to;
    Callback<const Path&> onComplete;
  };

  std::shared_ptr<Request> request_;
};
