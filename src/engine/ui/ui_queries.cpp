/*
 * Walks the canvases front to back to find what is shown and what a press would land on.
 * FindVisible lists items by what masks leave of them, and a hit test through TopTargetAt then
 * decides which tappables can be reached. The results are taken at the moment of the call, and
 * their node pointers are not owned.
 */
#include "engine/ui/ui_queries.h"

#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/geometry.h"
#include "engine/ui/label.h"

namespace {

template <class Filter>
std::vector<VisibleUi> FindVisible(Filter wanted) {
  std::vector<VisibleUi> found;
  for (Canvas* canvas : EventSystem::Instance().CanvasesFrontToBack()) {
    for (const Canvas::Item& item : canvas->PlaceItems()) {
      if (!item.rectTr || item.tint.a <= 0) continue;
      // Bounds come first and clipping second: an item 100 wide with 40 of it behind a mask is
      // listed as 60 wide.
      const Rect rect = TransformedBounds(item.toScreen, item.rect).Intersection(item.clip);
      if (rect.Empty() || !wanted(*item.node)) continue;
      const Label* label = item.node->FindInChildren<Label>();
      found.push_back({item.node, rect, label ? label->Text() : ""});
    }
  }
  return found;
}

}  // namespace

Node* TopTargetAt(Vec2 point) {
  for (Canvas* canvas : EventSystem::Instance().CanvasesFrontToBack()) {
    if (Node* target = canvas->TargetAt(point)) return target;
  }
  return nullptr;
}

Rect ScreenRectOf(const Node& node) {
  const Canvas* canvas = node.FindInParents<Canvas>();
  const RectTransform* rect = RectTransform::Find(node);
  const Affine worldToScreen = canvas ? canvas->WorldToScreen() : Camera::MainWorldToScreen();
  return TransformedBounds(worldToScreen * LocalToWorld(node), rect ? rect->LocalRect() : Rect{});
}

bool TapReaches(const Node& node, Vec2 point) {
  Node* target = TopTargetAt(point);
  // With no UI at the point, the tap belongs to the world, so a node on a canvas gets false.
  if (!target) return !node.FindInParents<Canvas>();
  if (EventSystem::Instance().IsBlocked()) return false;
  const Node* handler = HandlerNode<PressHandler>(target);
  return target->IsInside(node) || (handler && node.IsInside(*handler));
}

std::vector<VisibleUi> VisibleTappables() {
  std::vector<VisibleUi> tappables = FindVisible([](Node& node) {
    return node.Get<PressHandler>() && HandlerNode<PressHandler>(&node) == &node;
  });
  for (VisibleUi& tappable : tappables) {
    const Button* button = tappable.node->Get<Button>();
    // A press on a button's own label still counts, since the hit target is resolved to its
    // handler before the comparison.
    tappable.reachable =
        !EventSystem::Instance().IsBlocked() && (!button || button->IsInteractable()) &&
        HandlerNode<PressHandler>(TopTargetAt(tappable.rect.Center())) == tappable.node;
  }
  return tappables;
}

std::vector<VisibleUi> VisibleLabels() {
  return FindVisible([](const Node& node) {
    const Label* label = node.Get<Label>();
    return label && label->IsEnabled() && label->color.a > 0 && !label->Text().empty();
  });
}
