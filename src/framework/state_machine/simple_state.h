/*
 * Gives a state its lifecycle and the tools its hooks work with. The public steps forward to
 * protected hooks, and between Init and Release the state holds the owner of its routines and the
 * callback that asks for another state. Routines started here are recorded in one list, so
 * whatever still runs is stopped when the state is destroyed. Init has to come before a hook
 * starts a routine.
 */
#pragma once

#include <any>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "framework/routines/behaviour_extensions.h"

namespace Quillbark::Util::SimpleFSM {

/// One state of a SimpleStateMachine. Override the hooks; the machine calls the public steps.
template <class TKey>
class SimpleState {
 public:
  using ChangeRequest = Callback<const TKey&, const std::any&>;

  virtual ~SimpleState() = default;
  virtual TKey StateKey() const = 0;

  void Init(Component* coroutineOwner, ChangeRequest onChangeState,
            const std::any& initParam = {}) {
    // On the first Init this runs `_Release` with nothing set up yet, so an override must cope
    // with that.
    Release();
    _coroutineOwner = coroutineOwner;
    _onChangeState = std::move(onChangeState);
    _Init(initParam);
  }

  void Release() {
    // Both are cleared ahead of the hook, so `_Release` can no longer start a routine or change
    // the state.
    _coroutineOwner = nullptr;
    _onChangeState = nullptr;
    _Release();
  }

  void Start(const TKey& preStateKey, const std::any& startParam = {}) {
    _Start(preStateKey, startParam);
  }
  void Finish(const TKey& nextStateKey) { _Finish(nextStateKey); }
  void Update() { _Update(); }

 protected:
  virtual void _Init(const std::any& /*initParam*/) {}
  /// Also runs ahead of every `_Init`.
  virtual void _Release() {}
  virtual void _Start(const TKey& /*preStateKey*/, const std::any& /*startParam*/) {}
  virtual void _Finish(const TKey& /*nextStateKey*/) {}
  virtual void _Update() {}

  /// Does nothing once released.
  void ChangeState(const TKey& key, const std::any& param = {}) { _onChangeState(key, param); }

  // Routines run on the machine's owner. They outlive `_Finish`, but never the state itself.
  RoutineHandle StartCoroutine(Routine routine) {
    if (!_coroutineOwner) {
      Log::Error("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
      return {};
    }
    return _started.Add(_coroutineOwner->StartRoutine(std::move(routine)));
  }

  void SwapCoroutine(RoutineHandle& handle, Routine routine) {
    if (!_coroutineOwner) {
      return Log::Error(
          "[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
    }
    BehaviourExtensions::SwapCoroutine(*_coroutineOwner, handle, std::move(routine));
    // Added after the swap, so that the handle recorded is the one the swap left behind.
    _started.Add(handle);
  }

  void StopCoroutine(RoutineHandle handle) {
    // Without an owner this does nothing, and the stop is left to the destruction of `_started`.
    if (_coroutineOwner) handle.Stop();
  }

  // The caller's handle is emptied even when there is no owner to stop the routine.
  void ReleaseCoroutine(RoutineHandle& handle) { StopCoroutine(std::exchange(handle, {})); }

 private:
  /// Stops its routines as it dies.
  class OwnedRoutines {
   public:
    ~OwnedRoutines() {
      for (RoutineHandle& handle : handles_) handle.Stop();
    }

    RoutineHandle Add(RoutineHandle handle) {
      // Finished routines are dropped on each call, so the list does not grow with every routine
      // ever started. With two finished and one running, adding another leaves two.
      std::erase_if(handles_, [](const RoutineHandle& each) { return !each.IsRunning(); });
      return handles_.emplace_back(handle);
    }

   private:
    std::vector<RoutineHandle> handles_;
  };

  Handle<Component> _coroutineOwner;
  ChangeRequest _onChangeState;
  // Declared last and so destroyed first: the routines stop while the two fields above still
  // exist.
  OwnedRoutines _started;
};

}  // namespace Quillbark::Util::SimpleFSM
