#pragma once

#include "engine/base/math.h"

/// The pointer as a handler sees it, in screen pixels.
struct PointerEvent {
  Vec2 position{};
  Vec2 delta{};  ///< Since the last frame.
  Vec2 start{};  ///< Where the press began.
};

// A component derives from these beside Component. An event starts at the top target under the
// pointer and climbs to the first node that has an enabled handler of its kind; all of that node's
// handlers get it. So a window that is a *child* of a tap-to-close backdrop passes its taps to the
// backdrop: make the two siblings.

/// Takes presses and taps.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// The press is over: lifted, cancelled, or taken by a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, when the press was lifted where it began and never became a drag.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// The held pointer slid off this node, or back on to it.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerReturn(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// Takes drags. A drag cancels the tap.
class DragHandler {
 public:
  /// A press landed that may become a drag.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  /// False offers a drag in this direction to the handlers further up first.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  /// Every frame of the drag, moving or not.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Takes the mouse wheel.
class WheelHandler {
 public:
  /// Notches are positive away from the player.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};
