#pragma once

#include <functional>
#include <memory>

#include "engine/base/callback.h"
#include "engine/base/ease.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"

class Node;
struct Curve;
struct TweenState;

enum class LoopType { restart, yoyo };

/// Refers to a running tween, and sets it up by chaining:
///
///     TweenScale(node, 1.2f, 0.1f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
///
/// A tween begins with the next tween update, outlives hiding and dies with its target. The
/// default ease is OutQuad. The default Tween, and one that has ended, is harmless.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(const Curve& curve) const;
  /// `count` is the number of passes; a yoyo there and back is two.
  Tween SetLoops(int count, LoopType type = LoopType::restart) const;
  /// Ignores the time scale.
  Tween InRealTime() const;
  Tween OnComplete(Action action) const;

  /// Stops where it is, without completing.
  void Kill() const;
  bool IsRunning() const;
  Wait AsWait() const;

 private:
  std::weak_ptr<TweenState> state_;
};

/// Calls `apply` each frame with the eased progress, from 0 to 1.
Tween StartTween(const Trackable& target, float seconds, Callback<float> apply);

/// Takes a value from whatever `get` gives when the tween begins to `to`.
template <class T>
Tween TweenTo(const Trackable& target, std::function<std::type_identity_t<T>()> get,
              Callback<std::type_identity_t<T>> set, T to, float seconds) {
  return StartTween(target, seconds, [=, from = std::optional<T>()](float t) mutable {
    if (!from) from = get();
    set(t == 1 ? to : Lerp(*from, to, t));
  });
}

Tween TweenMove(Node& node, Vec2 worldPosition, float seconds);
Tween TweenLocalMove(Node& node, Vec2 localPosition, float seconds);
Tween TweenScale(Node& node, Vec2 scale, float seconds);
Tween TweenScale(Node& node, float scale, float seconds);
Tween TweenAngle(Node& node, float degrees, float seconds);

/// Kills the tweens of exactly this target, without completing them.
void KillTweens(const Trackable& target);
bool IsTweening(const Trackable& target);

/// Advances every tween by one frame. The Runtime calls it.
void UpdateTweens();
