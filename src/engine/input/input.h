#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/singleton.h"

enum class TouchPhase { began, moved, stationary, ended, canceled };

/// The finger, or the mouse while its button is down. Positions are logical screen pixels, origin
/// bottom left.
struct Touch {
  TouchPhase phase = TouchPhase::began;
  Vec2 position{};
  Vec2 delta{};  ///< Since the last frame.
  Vec2 start{};  ///< Where the press began.
};

enum class Key { escape, enter, space, left, right, up, down, r };

/// The key that a script calls "escape", "enter"..., or none.
std::optional<Key> KeyNamed(std::string_view name);

/// What the player is doing in this frame. The mouse is exactly one touch and has no queries of its
/// own, so one click is one tap however the game asks.
///
///     if (auto tap = Input::Instance().Tap(); tap && !Input::Instance().IsPointerOverUI()) ...
class Input : public Singleton<Input> {
 public:
  /// The touch, from the frame in which it begins to the one in which it ends; else null.
  const Touch* CurrentTouch() const { return touch_ ? &*touch_ : nullptr; }
  /// Where the touch began, in that frame only.
  std::optional<Vec2> Press() const;
  /// Where the touch was lifted, in that frame only.
  std::optional<Vec2> Tap() const;
  /// Where the pointer was last seen, down or not.
  Vec2 PointerPosition() const { return pointer_; }
  /// Notches the wheel turned in this frame; positive is away from the player.
  float Wheel() const { return wheel_; }
  bool KeyPressed(Key key) const;
  /// Whether this frame's touch or wheel is the UI's: it is over a UI target or began on one. Still
  /// true in the frame in which a tap closes the window it landed on.
  bool IsPointerOverUI() const { return pointerOverUI_; }

  // The window or a script queues events at any time; later frames see them, in order.
  void QueuePress(Vec2 position);
  void QueueMove(Vec2 position);
  void QueueRelease(Vec2 position);
  /// Ends the touch without a tap, as when the window loses focus.
  void QueueCancel();
  void QueueWheel(Vec2 position, float notches);
  void QueueKey(Key key);

  /// Applies queued events up to the first press or release, which each get a frame to themselves.
  void BeginFrame();

 private:
  friend class EventSystem;

  enum class EventKind { press, move, release, cancel, wheel, key };
  struct Event {
    EventKind kind;
    Vec2 position{};
    float notches = 0;
    Key key = Key::escape;
  };

  void AgeTouch();
  /// False when the event changed the touch's phase, so that the rest wait for the next frame.
  bool Apply(const Event& event);
  void MovePointer(Vec2 position);

  std::deque<Event> queue_;
  std::optional<Touch> touch_;
  std::vector<Key> keys_;
  Vec2 pointer_{};
  float wheel_ = 0;
  bool pointerOverUI_ = false;
};
