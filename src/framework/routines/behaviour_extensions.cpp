/*
 * Limits a slot to one routine and a component to one pending delayed call per name, and sets a
 * canvas group's alpha and input flags. The delayed calls of all components share one list, where
 * each entry keeps the tween that times it. A new call first cancels those it replaces and then
 * joins the list.
 */
#include "framework/routines/behaviour_extensions.h"

#include "engine/scene/singleton.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas_group.h"

namespace Quillbark::Util::BehaviourExtensions {
namespace {

/// The calls that are pending, of all components. Each is timed by a tween of its component.
class DelayedCalls : public Singleton<DelayedCalls> {
 public:
  /// Without a name, all of the component's.
  void Cancel(const Component& component, std::optional<std::string_view> name) {
    for (const Call& call : calls_) {
      if (call.component == &component && (!name || call.name == name)) call.timer.Kill();
    }
    // Covers every component, so entries whose timers ended by themselves go here too. Nothing
    // else removes them.
    std::erase_if(calls_, [](const Call& call) { return !call.timer.IsRunning(); });
  }

  void Add(const Component& component, std::string_view name, float seconds, Action method) {
    const Tween timer = StartTween(component, seconds, {}).OnComplete(std::move(method));
    calls_.push_back({&component, std::string(name), timer});
  }

 private:
  struct Call {
    const Component* component;
    // A copy, since the caller's view may not live as long as the call.
    std::string name;
    Tween timer;
  };

  std::vector<Call> calls_;
};

}  // namespace

// The slot is emptied before the routine stops, so a handle stored during the stop is kept.
void ReleaseCoroutine(RoutineHandle& slot) { std::exchange(slot, {}).Stop(); }

void SwapCoroutine(Component& component, RoutineHandle& slot, std::optional<Routine> routine) {
  ReleaseCoroutine(slot);
  if (!routine) return;
  // A routine that ends inside this call may already have put its successor in the slot.
  const RoutineHandle started = component.StartRoutine(std::move(*routine));
  if (started.IsRunning()) slot = started;
}

RoutineHandle StopAllAndStartCoroutine(Component& component, Routine routine) {
  // Comes first, or it would stop the new routine as well.
  component.StopAllRoutines();
  return component.StartRoutine(std::move(routine));
}

void CancelAndInvoke(Component& component, std::string_view methodName, float seconds,
                     Action method) {
  DelayedCalls::Instance().Cancel(component, methodName);
  DelayedCalls::Instance().Add(component, methodName, seconds, std::move(method));
}

void CancelAllAndInvoke(Component& component, std::string_view methodName, float seconds,
                        Action method) {
  // With "a" and "b" pending, a new "a" ends both here, while `CancelAndInvoke` would leave "b".
  DelayedCalls::Instance().Cancel(component, std::nullopt);
  DelayedCalls::Instance().Add(component, methodName, seconds, std::move(method));
}

void Show(CanvasGroup& group, bool blocksRaycasts, bool interactable) {
  group.alpha = 1;
  group.blocksRaycasts = blocksRaycasts;
  group.interactable = interactable;
}

void Hide(CanvasGroup& group, bool blocksRaycasts, bool interactable) {
  group.alpha = 0;
  group.blocksRaycasts = blocksRaycasts;
  group.interactable = interactable;
}

}  // namespace Quillbark::Util::BehaviourExtensions
