#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <limits>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace Quillbark::Util::Quadtree {

/// One cell of a PointTree, with all the cells inside it. Only the deepest ones hold items.
template <class T>
class PointNode {
 public:
  static constexpr int CHILD_NODE_SIZE = 4;

  PointNode(Vec2 center, Vec2 size, int depth, int depthLimit)
      : Center(center), Size(size), _isLeaf(depth == depthLimit) {
    if (depth >= depthLimit) return;
    _childNodes.reserve(CHILD_NODE_SIZE);
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
      _childNodes.emplace_back(center + corner * size / 4.f, size / 2.f, depth + 1, depthLimit);
    }
  }

  bool IsLastDepth() const { return _isLeaf; }

  /// The edges count as inside.
  bool InBound(Vec2 pos) const {
    const Vec2 leftBottom = Center - Size / 2.f;
    const Vec2 rightTop = Center + Size / 2.f;
    return pos.x >= leftBottom.x && pos.x <= rightTop.x && pos.y >= leftBottom.y &&
           pos.y <= rightTop.y;
  }

  void Add(const T& t, Vec2 pos) {
    if (IsLastDepth()) {
      _dataSet.insert_or_assign(std::hash<T>()(t), Data{t, pos});
      return;
    }
    if (_childNodes.empty()) return;
    for (PointNode& child : _childNodes) {
      if (child.InBound(pos)) return child.Add(t, pos);
    }
    Log::Error(
        "[Quillbark.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: ({:.1f}, {:.1f})",
        pos.x, pos.y);
  }

  void Remove(const T& t) {
    _dataSet.erase(std::hash<T>()(t));
    for (PointNode& child : _childNodes) child.Remove(t);
  }

  bool TryGetNearby(Vec2 pos, T& value) const {
    for (const PointNode& child : _childNodes) {
      if (child.InBound(pos)) return child.TryGetNearby(pos, value);
    }
    value = T();
    float best = std::numeric_limits<float>::max();
    for (const auto& [hash, data] : _dataSet) {
      const float sqrDistance = glm::dot(data.Pos - pos, data.Pos - pos);
      if (sqrDistance < best) {
        best = sqrDistance;
        value = data.Target;
      }
    }
    return !_dataSet.empty();
  }

  void Clear() {
    _childNodes.clear();
    _dataSet.clear();
    _isLeaf = false;
  }

  const Vec2 Center;
  const Vec2 Size;

 private:
  struct Data {
    T Target;
    Vec2 Pos;
  };

  bool _isLeaf;
  tsl::ordered_map<size_t, Data> _dataSet;
  std::vector<PointNode> _childNodes;
};

/// Items at points of a rectangle, in a grid of 4^(depthLimit - 1) cells. Items are told apart by
/// their hash. With a limit below 1, and after `Clear`, it takes and finds nothing.
template <class T>
class PointTree {
 public:
  PointTree(Vec2 center, Vec2 size, int depthLimit) : _rootNode(center, size, 1, depthLimit) {}

  /// An item that is added again in another cell is in both.
  void Add(const T& t, Vec2 pos) { _rootNode.Add(t, pos); }
  void Remove(const T& t) { _rootNode.Remove(t); }
  void Clear() { _rootNode.Clear(); }
  /// Searches only the cell that holds `pos`: a nearer item across its edge is not found.
  bool TryGetNearby(Vec2 pos, T& value) const { return _rootNode.TryGetNearby(pos, value); }

 private:
  PointNode<T> _rootNode;
};

}  // namespace Quillbark::Util::Quadtree
