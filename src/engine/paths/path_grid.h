#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

/// The answer to a path request.
struct Path {
  /// Set when no way leads there; there are no waypoints then.
  bool error = false;
  /// From the start to the goal, both included, with a point at each turn.
  std::vector<Vec2> waypoints;
};

/// The walkable floor as square cells, and the search for short, straight ways across it.
class PathGrid {
 public:
  PathGrid() = default;
  /// A cell is blocked when its centre lies within `clearance` of an obstacle. World units.
  PathGrid(Rect bounds, float cellSize, const std::vector<Rect>& obstacles, float clearance = 0);

  bool IsWalkable(Vec2 point) const;

  /// An end on an obstacle or off the grid moves to the nearest free cell on the other end's side.
  Path FindPath(Vec2 from, Vec2 to) const;

 private:
  /// Cells are numbered row by row from the bottom left.
  using Cell = int;
  static constexpr int kBlocked = -1;

  bool IsFree(int column, int row) const;
  std::optional<Cell> FreeCellAt(Vec2 point) const;
  std::optional<Cell> NearestFreeCell(Vec2 point, std::optional<Cell> reachableFrom) const;
  Vec2 Centre(Cell cell) const;
  template <typename Visit>
  void ForEachNeighbour(Cell cell, Visit visit) const;

  void NumberRegions();
  std::vector<Vec2> Search(Cell start, Cell goal) const;
  bool CanSee(Vec2 from, Vec2 to) const;
  std::vector<Vec2> Straighten(const std::vector<Vec2>& points) const;

  Vec2 origin_{0, 0};
  float cellSize_ = 1;
  int columns_ = 0;
  int rows_ = 0;
  /// For each cell kBlocked, or a number that it shares with all cells it can reach.
  std::vector<int> regions_;
};
