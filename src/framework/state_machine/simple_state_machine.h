#pragma once

#include <tsl/ordered_map.h>

#include <memory>

#include "framework/state_machine/simple_state.h"

namespace Quillbark::Util::SimpleFSM {

/// Holds states by key and keeps one current. Its owner calls `Update`. A state may change the
/// state, or release or destroy the machine, from any of its hooks.
template <class TKey>
class SimpleStateMachine : public Trackable {
 public:
  using State = SimpleState<TKey>;
  using StateSet = tsl::ordered_map<TKey, std::shared_ptr<State>>;

  virtual ~SimpleStateMachine() = default;

  bool IsInited() const { return _isInited; }
  /// Null until the first change.
  virtual State* CurrentState() const { return _currentState.get(); }
  virtual TKey CurrentStateKey() const {
    return _currentState ? _currentState->StateKey() : TKey();
  }

  /// Sets every state up, and enters none. The map stays shared with the caller.
  virtual void Init(std::shared_ptr<StateSet> stateSet, Component* coroutineOwner,
                    const std::any& initParam = {}) {
    Release();
    if (!stateSet)
      return Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
    if (!coroutineOwner) {
      return Log::Error(
          "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 "
          "사용하지 못할 수 있습니다.");
    }
    _stateSet = stateSet;
    const Handle<SimpleStateMachine> self(this);
    const typename State::ChangeRequest change(
        *this, [this](const TKey& key, const std::any& param) { ChangeState(key, param); });
    for (const auto& [key, state] : StateSet(*stateSet)) {
      if (state) state->Init(coroutineOwner, change, initParam);
      if (!self || _stateSet != stateSet) return;
    }
    _isInited = true;
  }

  virtual void Update() {
    if (const auto state = _currentState) state->Update();
  }

  /// Releases every state without finishing the current one, and empties the caller's map.
  virtual void Release() {
    _isInited = false;
    _currentState = nullptr;
    const auto stateSet = std::exchange(_stateSet, nullptr);
    if (!stateSet) return;
    _released = std::exchange(*stateSet, {});
    for (const auto& [key, state] : StateSet(_released)) {
      if (state) state->Release();
    }
  }

  /// Changing to the current state finishes it and starts it again.
  virtual void ChangeState(const TKey& key, const std::any& param = {}) {
    const auto stateSet = _stateSet;
    if (!stateSet) {
      return Log::Error(
          "[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
    }
    if (!stateSet->contains(key)) {
      return Log::Error(
          "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: "
          "{}",
          key);
    }
    const auto next = stateSet->at(key);
    if (!next) {
      return Log::Error(
          "[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: "
          "{}",
          key);
    }

    const Handle<SimpleStateMachine> self(this);
    const auto previous = _currentState;
    const TKey previousKey = previous ? previous->StateKey() : TKey();
    if (previous) previous->Finish(next->StateKey());
    if (!self || _stateSet != stateSet) return;
    _currentState = next;
    next->Start(previousKey, param);
  }

 private:
  bool _isInited = false;
  std::shared_ptr<StateSet> _stateSet;
  std::shared_ptr<State> _currentState;
  /// Kept alive, because one of their routines may be what released them.
  StateSet _released;
};

}  // namespace Quillbark::Util::SimpleFSM
