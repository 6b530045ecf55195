#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/scene/singleton.h"

class Camera;

/// The shown renderers and cameras. They enter and leave as they are shown and hidden, so a frame
/// never looks at a hidden node.
class RenderQueue : public Singleton<RenderQueue> {
 public:
  std::uint64_t NextSerial() { return ++lastSerial_; }
  void Add(Renderer& renderer) { renderers_.insert(&renderer); }
  void Remove(Renderer& renderer) { renderers_.erase(&renderer); }
  void AddGroup(SortingGroup& group);
  void RemoveGroup(SortingGroup& group);

  /// Sorts the shown renderers and draws them.
  void Draw(DrawList& list, const Affine& worldToScreen);
  /// Draws a group's members, during `Draw`; with null, whatever is in no group.
  void DrawMembers(const SortingGroup* group, DrawList& list, const Affine& worldToScreen);

  /// In the order in which they were shown.
  std::vector<Camera*> cameras;
  /// Set while a camera draws into its texture, which the overlay layer is no part of.
  Camera* offscreenCamera = nullptr;

 private:
  /// Compared field by field, this is the drawing order.
  struct Place {
    std::uint64_t group;  ///< Its serial; zero for none.
    SortingLayer layer;
    int order;
    float depth;
    std::uint64_t serial;

    auto operator<=>(const Place&) const = default;
  };
  struct Entry {
    Place place;
    Renderer* renderer;
  };

  Place PlaceOf(const Renderer& renderer) const;
  const SortingGroup* GroupOf(const Renderer& renderer) const;

  std::uint64_t lastSerial_ = 0;
  std::unordered_set<Renderer*> renderers_;
  std::unordered_map<const Node*, const SortingGroup*> groups_;
  std::vector<Entry> sorted_;
};
