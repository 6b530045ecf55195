/*
 * Divides a floor into square cells and finds short ways across it. The constructor marks blocked
 * cells and then numbers the connected regions, so FindPath can tell from two numbers whether a
 * way exists before it searches. Search runs from cell centre to cell centre, and Straighten then
 * drops the points that a straight walk can skip. The grid does not change after construction, so
 * a change of obstacles needs a new one.
 */
#include "engine/paths/path_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/base/log.h"

namespace {

constexpr int kUnnumbered = 0;
// Keeps the cell count within an int: 4096 * 4096 is 16,777,216.
constexpr float kMaxCellsPerSide = 4096;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

float DistanceTo(const Rect& rect, Vec2 point) {
  // Clamping the point to the rectangle gives its nearest point. Inside, the distance is 0, so
  // such a cell is blocked even with no clearance.
  return glm::distance(point, glm::min(glm::max(point, rect.Min()), rect.Max()));
}

}  // namespace

PathGrid::PathGrid(Rect bounds, float cellSize, const std::vector<Rect>& obstacles, float clearance)
    : origin_(bounds.Min()), cellSize_(cellSize) {
  const Vec2 cells = glm::ceil((bounds.Max() - bounds.Min()) / cellSize);
  // Written as a negation so that NaN, as from 0 / 0, is refused too. The grid then keeps zero
  // columns and rows: no point is walkable and each FindPath gives an error.
  if (!(cells.x > 0 && cells.y > 0 && std::max(cells.x, cells.y) <= kMaxCellsPerSide)) {
    Log::Error("A path grid cannot have {} by {} cells", cells.x, cells.y);
    return;
  }
  columns_ = static_cast<int>(cells.x);
  rows_ = static_cast<int>(cells.y);
  for (Cell cell = 0; cell < columns_ * rows_; ++cell) {
    const bool blocked = std::ranges::any_of(obstacles, [&](const Rect& obstacle) {
      return DistanceTo(obstacle, Centre(cell)) <= clearance;
    });
    regions_.push_back(blocked ? kBlocked : kUnnumbered);
  }
  NumberRegions();
}

bool PathGrid::IsWalkable(Vec2 point) const { return FreeCellAt(point).has_value(); }

Path PathGrid::FindPath(Vec2 from, Vec2 to) const {
  std::optional<Cell> start = FreeCellAt(from);
  std::optional<Cell> goal = FreeCellAt(to);
  // If the goal is free, the start may move only to a cell that can reach it. If both ends are
  // blocked, the start takes the nearest free cell of all and the goal then follows its region.
  if (!start) start = NearestFreeCell(from, goal);
  if (!goal) goal = NearestFreeCell(to, start);
  // Two free ends in different regions are not moved; the request fails.
  if (!start || !goal || regions_[*start] != regions_[*goal]) return {true, {}};

  std::vector<Vec2> points = Search(*start, *goal);
  // An end that was moved is left out, so the path begins or ends at the centre of the replacement
  // cell.
  if (IsWalkable(from)) points.insert(points.begin(), from);
  if (IsWalkable(to)) points.push_back(to);
  return {false, Straighten(points)};
}

bool PathGrid::IsFree(int column, int row) const {
  return column >= 0 && column < columns_ && row >= 0 && row < rows_ &&
         regions_[row * columns_ + column] != kBlocked;
}

std::optional<PathGrid::Cell> PathGrid::FreeCellAt(Vec2 point) const {
  const Vec2 place = (point - origin_) / cellSize_;
  // Checked before the conversion to int, which would round -0.5 to 0 and let a point outside into
  // the first cell. The negated form refuses NaN as well.
  if (!(place.x >= 0 && place.x < columns_ && place.y >= 0 && place.y < rows_)) return std::nullopt;
  const int column = static_cast<int>(place.x);
  const int row = static_cast<int>(place.y);
  return IsFree(column, row) ? std::optional(row * columns_ + column) : std::nullopt;
}

std::optional<PathGrid::Cell> PathGrid::NearestFreeCell(Vec2 point,
                                                        std::optional<Cell> reachableFrom) const {
  std::optional<Cell> nearest;
  float nearestDistance = kInfinity;
  for (Cell cell = 0; cell < columns_ * rows_; ++cell) {
    if (regions_[cell] == kBlocked) continue;
    if (reachableFrom && regions_[cell] != regions_[*reachableFrom]) continue;
    const float distance = glm::distance(point, Centre(cell));
    if (distance < nearestDistance) {
      nearest = cell;
      nearestDistance = distance;
    }
  }
  return nearest;
}

Vec2 PathGrid::Centre(Cell cell) const {
  // With 10 columns, cell 23 is column 3, row 2, and its centre lies (3.5, 2.5) cells from the
  // origin.
  return origin_ + (Vec2(cell % columns_, cell / columns_) + 0.5f) * cellSize_;
}

template <typename Visit>
void PathGrid::ForEachNeighbour(Cell cell, Visit visit) const {
  const int column = cell % columns_;
  const int row = cell / columns_;
  for (int y = row - 1; y <= row + 1; ++y) {
    for (int x = column - 1; x <= column + 1; ++x) {
      // A diagonal step needs both cells beside it, or it would cut a corner.
      const bool open = IsFree(x, y) && IsFree(x, row) && IsFree(column, y);
      if (open && (x != column || y != row)) visit(y * columns_ + x);
    }
  }
}

// Flood fill from each cell that has no number yet. It takes the same steps as Search, so equal
// numbers mean that Search will find a way. Numbers start at 1, clear of kUnnumbered and kBlocked.
void PathGrid::NumberRegions() {
  int region = kUnnumbered;
  for (Cell seed = 0; seed < columns_ * rows_; ++seed) {
    if (regions_[seed] != kUnnumbered) continue;
    regions_[seed] = ++region;
    std::vector<Cell> open{seed};
    while (!open.empty()) {
      const Cell cell = open.back();
      open.pop_back();
      ForEachNeighbour(cell, [&](Cell next) {
        if (regions_[next] != kUnnumbered) return;
        // Numbered when pushed rather than when popped, so that no cell enters the list twice.
        regions_[next] = region;
        open.push_back(next);
      });
    }
  }
}

// A* between two cells of one region.
std::vector<Vec2> PathGrid::Search(Cell start, Cell goal) const {
  std::vector<float> costs(regions_.size(), kInfinity);
  std::vector<Cell> cameFrom(regions_.size(), start);
  std::vector<bool> settled(regions_.size());
  using Candidate = std::pair<float, Cell>;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
  costs[start] = 0;
  open.emplace(0.f, start);

  // There is no test for an empty queue: the caller must pass two cells of one region. When start
  // and goal are the same cell, the loop ends at once and the result is a single point.
  while (open.top().second != goal) {
    const Cell cell = open.top().second;
    open.pop();
    // A cell is queued again whenever a cheaper way to it turns up; the outdated entries are
    // dropped here.
    if (settled[cell]) continue;
    settled[cell] = true;
    ForEachNeighbour(cell, [&](Cell next) {
      const float cost = costs[cell] + glm::distance(Centre(cell), Centre(next));
      if (settled[next] || cost >= costs[next]) return;
      costs[next] = cost;
      cameFrom[next] = cell;
      // The straight distance never exceeds the way that is left, so when the goal first reaches
      // the top its cost is the lowest.
      open.emplace(cost + glm::distance(Centre(next), Centre(goal)), next);
    });
  }

  std::vector<Vec2> points{Centre(goal)};
  for (Cell cell = goal; cell != start; cell = cameFrom[cell]) {
    points.push_back(Centre(cameFrom[cell]));
  }
  std::ranges::reverse(points);
  return points;
}

bool PathGrid::CanSee(Vec2 from, Vec2 to) const {
  constexpr float kSamplesPerCell = 4;
  // About four samples to a cell: a distance of 2.5 cells gives 10 + 1 = 11, and points 1 to 10 of
  // 11 are tested. The ends themselves are not.
  const int samples = static_cast<int>(glm::distance(from, to) / cellSize_ * kSamplesPerCell) + 1;
  for (int i = 1; i < samples; ++i) {
    if (!IsWalkable(glm::mix(from, to, static_cast<float>(i) / samples))) return false;
  }
  return true;
}

std::vector<Vec2> PathGrid::Straighten(const std::vector<Vec2>& points) const {
  // Needs at least one point, which Search provides.
  std::vector<Vec2> turns{points.front()};
  for (std::size_t at = 0; at + 1 < points.size();) {
    // Tries the farthest point first and falls back towards the next one, which is accepted
    // without a test, so each round moves on and the loop ends.
    std::size_t next = points.size() - 1;
    while (next > at + 1 && !CanSee(points[at], points[next])) --next;
    turns.push_back(points[next]);
    at = next;
  }
  return turns;
}
