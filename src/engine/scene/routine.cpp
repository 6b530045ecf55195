/*
 * Connects coroutines to the scheduler through a shared RoutineState. Each co_await leaves a Wait
 * or a child routine there and suspends, so the frame itself never decides when to go on.
 */
#include "engine/scene/routine.h"

#include "engine/base/log.h"
#include "engine/scene/scheduler.h"

Wait::Wait(FramePhase phase, float seconds, bool realTime, std::function<bool()> condition)
    : phase(phase), seconds(seconds), realTime(realTime), condition(std::move(condition)) {}
Wait::Wait(const Wait&) = default;
Wait& Wait::operator=(const Wait&) = default;
Wait::~Wait() = default;

Wait NextFrame() { return {FramePhase::update, 0, false, nullptr}; }
Wait EndOfFrame() { return {FramePhase::end, 0, false, nullptr}; }
Wait FixedStep() { return {FramePhase::fixed, 0, false, nullptr}; }
Wait Seconds(float seconds) { return {FramePhase::update, seconds, false, nullptr}; }
Wait RealSeconds(float seconds) { return {FramePhase::update, seconds, true, nullptr}; }

void RoutineHandle::Stop() {
  // Only sets a flag, so a routine can stop itself without destroying the frame it is running in.
  if (const auto state = state_.lock()) state->ended = true;
}

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->ended;
}

Wait RoutineHandle::AsWait() const {
  // A named local, because Until rejects a temporary lambda that owns something, as this handle
  // does.
  const auto ended = [handle = *this] { return !handle.IsRunning(); };
  return Until(ended);
}

Routine::~Routine() {
  // A routine that was moved from has no frame left to destroy.
  if (frame_) frame_.destroy();
}

void Routine::Promise::unhandled_exception() {
  state->ended = true;
  try {
    throw;
  } catch (const std::exception& exception) {
    Log::Write(LogType::Exception, exception.what());
  }
}

std::suspend_always Routine::Promise::await_transform(const Wait& wait) {
  state->wait = wait;
  return {};
}

std::suspend_always Routine::Promise::await_transform(Routine&& child) {
  // The child's frame now belongs to the state and outlives the co_await expression.
  state->calls.push_back(std::move(child));
  return {};
}
