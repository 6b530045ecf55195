/*
 * Sorts the shown renderers afresh for each `Draw` and has them draw themselves. Places compare by
 * group first, so a group's members form one run, and those in no group come first. `Draw` draws
 * only that first run; a `SortingGroup` in it calls `DrawMembers` for its own, which relies on the
 * list just sorted.
 */
#include "engine/graphics/render_queue.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

void RenderQueue::AddGroup(SortingGroup& group) { groups_[&group.GetNode()] = &group; }

void RenderQueue::RemoveGroup(SortingGroup& group) { groups_.erase(&group.GetNode()); }

void RenderQueue::Draw(DrawList& list, const Affine& worldToScreen) {
  sorted_.clear();
  for (Renderer* renderer : renderers_) sorted_.push_back({PlaceOf(*renderer), renderer});
  std::ranges::sort(sorted_, std::less<>(), &Entry::place);
  DrawMembers(nullptr, list, worldToScreen);
}

void RenderQueue::DrawMembers(const SortingGroup* group, DrawList& list,
                              const Affine& worldToScreen) {
  const std::uint64_t serial = group ? group->Serial() : 0;
  const auto groupOf = [](const Entry& entry) { return entry.place.group; };
  for (const Entry& entry : std::ranges::equal_range(sorted_, serial, {}, groupOf)) {
    if (offscreenCamera && entry.place.layer == SortingLayer::overlay) continue;
    entry.renderer->Draw(list, worldToScreen);
  }
}

RenderQueue::Place RenderQueue::PlaceOf(const Renderer& renderer) const {
  Place place{0, renderer.sortingLayer, renderer.sortingOrder, 0, renderer.Serial()};
  if (place.layer == SortingLayer::overlay) return place;
  if (const SortingGroup* group = GroupOf(renderer)) {
    place.group = group->Serial();
  } else if (const float y = renderer.GetNode().Position().y; !std::isnan(y)) {
    // A NaN would have no consistent order, so such a node keeps depth 0.
    place.depth = -y;
  }
  return place;
}

const SortingGroup* RenderQueue::GroupOf(const Renderer& renderer) const {
  for (const Node* node = &renderer.GetNode(); node; node = node->Parent()) {
    const auto found = groups_.find(node);
    // A group is a renderer too, and must not become its own member.
    if (found != groups_.end() && found->second != &renderer) return found->second;
  }
  return nullptr;
}
