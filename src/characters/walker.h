#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Seeker;
struct Path;

/// Walks its node over the path finder's floor. Every kind of character walks with one, so no visit
/// can hang on a walk: a path that cannot be found counts as an arrival on the spot.
class Walker : public Component {
 public:
  /// A target nearer than this is reached without a step.
  static constexpr float kNearDistance = 0.5f;
  static constexpr float kUsualWayPointDistance = 0.1f;

  /// Takes the place of any walk under way, and of its callback. The callback runs once, and inside
  /// this call when the target is near.
  void MoveTo(Vec2 target, Action onArrival = {});
  /// Stands still, without the callback. Hiding does the same.
  void StopMove();
  /// With `set`, stops and jumps onto the point, such as a seat. Without, undoes that jump if there
  /// was one.
  void SetPosition(bool set, Vec2 point = {0, 0});
  bool IsMoving() const;

  /// The squared distance under which a waypoint, also the last, counts as reached.
  float nextWayPointDistance = kUsualWayPointDistance;
  float multiMoveSpeed = 1;
  /// Hears where a jump began, so that the looks can follow smoothly.
  Callback<Vec2> onJumped;

 protected:
  /// World units a second.
  virtual float Speed() const;

  void OnAttach() override;
  void OnDisable() override;

 private:
  void OnPathComplete(const Path& found);
  Routine ProcessMove(std::vector<Vec2> path);
  void JumpTo(Vec2 point);

  Seeker* seeker = nullptr;
  Action endCallback;
  RoutineHandle moveCor;
  /// Where it stood before it jumped onto a seat.
  std::optional<Vec2> releasePos;
};
