#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/singleton.h"
#include "engine/ui/pointer_handlers.h"

class Canvas;
struct Touch;

/// While one is shown and enabled, the UI takes no taps, drags or wheel. It ends with its scene.
class UiInputBlock final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Turns the frame's touch and wheel into events for the top target under the pointer.
class EventSystem : public Singleton<EventSystem> {
 public:
  /// The Runtime calls it, before the frame's updates.
  void Dispatch();

  bool IsBlocked() const { return blocks_ > 0; }
  /// The shown canvases, in the opposite order to drawing.
  std::vector<Canvas*> CanvasesFrontToBack() const;

 private:
  friend class Canvas;
  friend class UiInputBlock;

  void Press(Node* target, const PointerEvent& event);
  void Hold(Node* target, const PointerEvent& event);
  void BeginDrag(const PointerEvent& event);
  void Release(const PointerEvent& event, bool mayClick);

  std::vector<Canvas*> canvases_;
  int blocks_ = 0;

  // The touch in progress.
  bool beganOnUi_ = false;
  bool overPressed_ = false;
  /// The target it began on, until it has moved far enough to be a drag.
  Handle<Node> dragOrigin_;
  Handle<Node> pressed_;
  Handle<Node> dragged_;
};

/// The first node from `target` upward that has an enabled handler of this kind.
template <class Handler>
Node* HandlerNode(Node* target) {
  for (Node* node = target; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (component->IsEnabled() && dynamic_cast<Handler*>(component.get())) return node;
    }
  }
  return nullptr;
}
