/*
 * Follows one touch from its beginning to its end and calls the handlers of the nodes it concerns.
 * Dispatch finds the target under the pointer, serves the wheel, and then passes the touch on by
 * phase. Press remembers who may be clicked or dragged, Hold notices leaving, returning and the
 * start of a drag, and Release forgets both nodes and tells them so. A node is either clicked or
 * dragged by a touch, not both.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <tuple>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_queries.h"

namespace {

/// Screen pixels that a press may wander and still be a tap.
constexpr float kDragThreshold = 20;

/// Calls every enabled handler of a kind on a node, for as long as the node stays shown.
template <class Handler, class Call>
void ForHandlers(Node* node, Call call) {
  // By index, because a handler may add components.
  for (size_t i = 0; node && node->IsShown() && i < node->Components().size(); ++i) {
    Component* component = node->Components()[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsEnabled()) call(*handler);
  }
}

template <class Handler>
void Send(Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  ForHandlers<Handler>(node, [&](Handler& handler) { (handler.*hook)(event); });
}

/// The nearest drag handler that wants this direction, else simply the nearest.
Node* DragTaker(Node* origin, Vec2 direction) {
  // A sideways list inside an upright one can refuse an upward drag, which then goes to the outer
  // list. If all refuse, the inner one gets it after all.
  Node* nearest = HandlerNode<DragHandler>(origin);
  for (Node* node = nearest; node; node = HandlerNode<DragHandler>(node->Parent())) {
    bool wanted = false;
    ForHandlers<DragHandler>(node, [&](DragHandler& h) { wanted |= h.WantsDrag(direction); });
    if (wanted) return node;
  }
  return nearest;
}

auto DrawOrder(const Canvas* canvas) {
  // Outside the overlay layer a lower node counts as nearer: heights 2 and 5 become -2 and -5, so
  // the canvas at 2 is in front. The serial settles ties.
  const bool byHeight = canvas->sortingLayer != SortingLayer::overlay;
  return std::tuple(canvas->sortingLayer, canvas->sortingOrder,
                    byHeight ? -canvas->GetNode().Position().y : 0.f, canvas->Serial());
}

}  // namespace

void UiInputBlock::OnEnable() { ++EventSystem::Instance().blocks_; }

void UiInputBlock::OnDisable() { --EventSystem::Instance().blocks_; }

std::vector<Canvas*> EventSystem::CanvasesFrontToBack() const {
  std::vector<Canvas*> sorted = canvases_;
  std::ranges::sort(sorted, std::greater(), DrawOrder);
  return sorted;
}

void EventSystem::Dispatch() {
  Input& input = Input::Instance();
  const Touch* touch = input.CurrentTouch();
  if (!touch && input.Wheel() == 0) return;

  Node* target = TopTargetAt(input.PointerPosition());
  // Remembered for the whole touch, so that a finger which began on the UI and slid off it still
  // counts as over the UI.
  if (touch && touch->phase == TouchPhase::began) beganOnUi_ = target != nullptr;
  input.pointerOverUI_ = target || (touch && beganOnUi_);

  if (input.Wheel() != 0 && !IsBlocked()) {
    ForHandlers<WheelHandler>(HandlerNode<WheelHandler>(target),
                              [&](WheelHandler& handler) { handler.OnWheel(input.Wheel()); });
  }
  if (!touch) return;

  const PointerEvent event{touch->position, touch->delta, touch->start};
  // The nodes still get their pointer-up and end of drag, but no click. As everything is forgotten
  // here, the rest of this touch does nothing to them even if the block ends.
  if (IsBlocked() || touch->phase == TouchPhase::canceled) return Release(event, false);
  if (touch->phase == TouchPhase::began) return Press(target, event);
  // Runs in the last frame too, so that `overPressed_` is up to date and a late move past the
  // threshold becomes a drag instead of a click.
  Hold(target, event);
  if (touch->phase == TouchPhase::ended) Release(event, overPressed_);
}

void EventSystem::Press(Node* target, const PointerEvent& event) {
  dragOrigin_ = target;
  pressed_ = HandlerNode<PressHandler>(target);
  overPressed_ = true;
  Send(HandlerNode<DragHandler>(target), &DragHandler::OnPotentialDrag, event);
  Send(pressed_.Get(), &PressHandler::OnPointerDown, event);
}

void EventSystem::Hold(Node* target, const PointerEvent& event) {
  const bool over = pressed_ && pressed_ == HandlerNode<PressHandler>(target);
  if (std::exchange(overPressed_, over) != over) {
    Send(pressed_.Get(), over ? &PressHandler::OnPointerReturn : &PressHandler::OnPointerExit,
         event);
  }
  if (dragged_) {
    Send(dragged_.Get(), &DragHandler::OnDrag, event);
  } else if (dragOrigin_ && Distance(event.position, event.start) > kDragThreshold) {
    BeginDrag(event);
  }
}

void EventSystem::BeginDrag(const PointerEvent& event) {
  // Covers the whole way from the start, so that the dragged thing catches up with the finger:
  // from (100, 100) to (130, 100) the first delta is (30, 0), whatever the last frame added.
  const PointerEvent sinceStart{event.position, event.position - event.start, event.start};
  dragged_ = DragTaker(std::exchange(dragOrigin_, nullptr).Get(), sinceStart.delta);
  if (!dragged_) return;
  // Another node took the drag, so the pressed one is let go without a click. A node that is both
  // stays pressed until the release.
  if (pressed_ != dragged_) {
    Send(std::exchange(pressed_, nullptr).Get(), &PressHandler::OnPointerUp, event);
  }
  Send(dragged_.Get(), &DragHandler::OnBeginDrag, sinceStart);
  Send(dragged_.Get(), &DragHandler::OnDrag, sinceStart);
}

void EventSystem::Release(const PointerEvent& event, bool mayClick) {
  Node* pressed = std::exchange(pressed_, nullptr).Get();
  Node* dragged = std::exchange(dragged_, nullptr).Get();
  dragOrigin_ = nullptr;
  Send(pressed, &PressHandler::OnPointerUp, event);
  if (mayClick && !dragged) Send(pressed, &PressHandler::OnPointerClick, event);
  Send(dragged, &DragHandler::OnEndDrag, event);
}
