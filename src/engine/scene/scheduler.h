#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/singleton.h"

/// A started routine and how far its wait has come.
struct RoutineState {
  explicit RoutineState(Routine routine) { calls.push_back(std::move(routine)); }
  ~RoutineState() {
    while (!calls.empty()) calls.pop_back();
  }

  /// The routine, then the child it awaits, and so on.
  std::vector<Routine> calls;
  Wait wait = NextFrame();
  int64_t waitingSince = 0;
  double dueAt = 0;
  bool ended = false;
};

/// Resumes the routines whose waits are over. Game code goes through Component.
class Scheduler : public Singleton<Scheduler> {
 public:
  /// Runs the routine up to its next wait and queues it.
  void Run(const std::shared_ptr<RoutineState>& routine);
  void Resume(FramePhase phase);
  /// Frees stopped routines, while the objects that their locals refer to still exist.
  void FreeStopped();

 private:
  /// In the order in which they began to wait.
  std::vector<std::shared_ptr<RoutineState>> waiting_;
};
