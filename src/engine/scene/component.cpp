/*
 * Turns changes in a component's flags into hook calls, each made once per change. Sync compares
 * what should be live with what was last announced, so it can be called at any time, and Shutdown
 * reuses it for the final OnDisable.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scheduler.h"

namespace {

Routine CallLater(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::~Component() = default;

void Component::SetActive(bool active) { node_->SetActive(active); }
bool Component::IsActive() const { return node_->IsActive(); }
bool Component::IsShown() const { return node_->IsShown(); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (awake_) Sync();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsShown() || dying_) return {};
  // Handles of ended routines are dropped here, or the list would grow with each start.
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  // Listed before it runs, because its first stretch may already hide this node.
  const auto state = std::make_shared<RoutineState>(std::move(routine));
  routines_.emplace_back(state);
  Scheduler::Instance().Run(state);
  return RoutineHandle(state);
}

RoutineHandle Component::After(float seconds, Action action) {
  return StartRoutine(CallLater(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : routines_) routine.Stop();
  routines_.clear();
}

void Component::Destroy() { SceneTree::Instance().doomedComponents_.emplace_back(this); }

void Component::Sync() {
  if (!awake_ && IsShown() && !dying_) {
    awake_ = true;
    Awake();
  }
  const bool live = IsShown() && enabled_ && !dying_;
  if (live == live_) return;
  // Recorded before the hook runs, because OnEnable may hide the node and enter Sync again.
  live_ = live;
  if (live) {
    SceneTree::Instance().List(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Shutdown() {
  // With the flag set first, Sync can no longer wake or enable anything, and a second call does
  // nothing.
  if (std::exchange(dying_, true)) return;
  StopAllRoutines();
  Sync();
  if (awake_) OnDestroy();
}
