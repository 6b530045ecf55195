#pragma once

#include <cstdint>

#include "engine/graphics/affine.h"
#include "engine/scene/component.h"

class DrawList;

/// Back to front. `overlay` is for canvases that lie over the whole world: there only the order
/// counts, not y.
enum class SortingLayer { ground, under_object, object, drops, world_ui, overlay };

/// Anything that is drawn. Shown renderers are drawn by layer, then order, then from the highest y
/// to the lowest, then in the order in which they were made.
class Renderer : public Component {
 public:
  Renderer();

  void SetSorting(SortingLayer layer, int order = 0) {
    sortingLayer = layer;
    sortingOrder = order;
  }
  /// Breaks ties: what was made later is drawn later.
  std::uint64_t Serial() const { return serial_; }

  /// Must not show, hide or destroy renderers. `worldToScreen` is the main camera's.
  virtual void Draw(DrawList& list, const Affine& worldToScreen) = 0;

  SortingLayer sortingLayer = SortingLayer::object;
  int sortingOrder = 0;

 protected:
  /// These enter and leave the render queue: an override must call them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t serial_;
};

/// Makes the renderers on and under its node sort as one thing, at this node's y. Among themselves
/// they sort by layer and order, then in the order in which they were made.
class SortingGroup final : public Renderer {
 public:
  explicit SortingGroup(SortingLayer layer = SortingLayer::object, int order = 0) {
    SetSorting(layer, order);
  }

  void Draw(DrawList& list, const Affine& worldToScreen) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Carries a node's own coordinates into the world.
Affine LocalToWorld(const Node& node);
