#include "engine/scene/scheduler.h"

#include "engine/base/clocks.h"

namespace {

// Sixty steps of a sixtieth must make a second, whichever way the sums were rounded.
constexpr double kSlackSec = 1e-6;

double NowFor(const Wait& wait) { return wait.realTime ? RealTime::Now() : GameTime::Now(); }

bool IsDue(const RoutineState& routine, FramePhase phase, int64_t frame) {
  const Wait& wait = routine.wait;
  if (wait.phase != phase) return false;
  // Fixed steps may follow each other within a frame, or slow frames would slow their routines.
  if (phase != FramePhase::fixed && routine.waitingSince == frame) return false;
  if (wait.seconds > 0 && NowFor(wait) + kSlackSec < routine.dueAt) return false;
  return !wait.condition || wait.condition();
}

}  // namespace

void Scheduler::Run(const std::shared_ptr<RoutineState>& routine) {
  auto& calls = routine->calls;
  // Children above this depth began during this call, so they have not waited yet.
  size_t waitedDepth = calls.size();
  while (!routine->ended) {
    const size_t depth = calls.size();
    const auto frame = calls.back().frame_;
    routine->wait = NextFrame();
    frame.promise().state = routine.get();
    frame.resume();
    if (calls.size() > depth) continue;
    if (!frame.done()) break;

    calls.pop_back();
    if (calls.empty()) routine->ended = true;
    if (depth > waitedDepth) break;
    waitedDepth = calls.size();
  }
  if (routine->ended) return;
  routine->waitingSince = GameTime::Frame();
  routine->dueAt = NowFor(routine->wait) + routine->wait.seconds;
  waiting_.push_back(routine);
}

void Scheduler::Resume(FramePhase phase) {
  const int64_t frame = GameTime::Frame();
  for (size_t i = 0, count = waiting_.size(); i < count; ++i) {
    if (waiting_[i]->ended || !IsDue(*waiting_[i], phase, frame)) continue;
    const auto routine = std::move(waiting_[i]);
    Run(routine);
  }
  FreeStopped();
}

void Scheduler::FreeStopped() {
  // A frame's locals may start routines as they die, so they die after the list is in order.
  std::vector<std::shared_ptr<RoutineState>> stopped;
  for (auto& routine : waiting_) {
    if (routine && routine->ended) stopped.push_back(std::move(routine));
  }
  std::erase(waiting_, nullptr);
}
