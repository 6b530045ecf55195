/*
 * Drives the engine one frame at a time and owns its global objects. Step fixes the order in which
 * clocks, input, hooks, routines and tweens run, and destruction comes last, so doomed nodes and
 * components last out the frame.
 */
#include "engine/scene/runtime.h"

#include <cassert>

#include "engine/base/clocks.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tween.h"
#include "engine/ui/event_system.h"

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  assert(!current_);
  current_ = this;
}

Runtime::~Runtime() {
  // The scene goes first, while everything that its hooks may call is still there.
  SceneTree::Instance().Clear();
  // Drops whatever the scene's last hooks have posted, before the owned objects go.
  posted_.clear();
  while (!owned_.empty()) {
    Owned last = std::move(owned_.back());
    owned_.pop_back();
    // Newest first, and the slot is cleared only afterwards, so it still points to the object
    // during its destructor.
    last.object.reset();
    Slot(last.slot) = nullptr;
  }
  current_ = nullptr;
}

void Runtime::Step(double realSeconds) {
  SceneTree& tree = SceneTree::Instance();
  Scheduler& scheduler = Scheduler::Instance();

  AdvanceClocks(realSeconds);
  // The list is swapped out first, so an action posted by another action waits for the next step.
  for (const Action& action : std::exchange(posted_, {})) action();
  tree.LoadPendingScene();
  Input::Instance().BeginFrame();
  tree.StartComponents();
  EventSystem::Instance().Dispatch();
  RunFixedSteps();
  tree.UpdateComponents();
  scheduler.Resume(FramePhase::update);
  UpdateTweens();
  tree.LateUpdateComponents();
  scheduler.Resume(FramePhase::end);
  tree.DestroyDoomed();
}

void Runtime::RunFixedSteps() {
  // The remainder carries over: with a step of 0.02, a delta of 0.05 resumes twice and leaves
  // 0.01.
  for (fixedStepDebt_ += GameTime::Delta(); fixedStepDebt_ >= GameTime::kFixedStep;
       fixedStepDebt_ -= GameTime::kFixedStep) {
    Scheduler::Instance().Resume(FramePhase::fixed);
  }
}

void Runtime::Post(Action action) { posted_.push_back(std::move(action)); }

void Runtime::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) SceneTree::Instance().TellPause(paused);
}

void Runtime::SetFocused(bool focused) { SceneTree::Instance().TellFocus(focused); }

void Runtime::NotifyQuit() { SceneTree::Instance().TellQuit(); }

size_t Runtime::NewSlot() {
  static size_t count = 0;
  return count++;
}

void Runtime::Own(size_t slot, void* object, void (*destroy)(void*)) {
  Slot(slot) = object;
  owned_.push_back({slot, {object, destroy}});
}
