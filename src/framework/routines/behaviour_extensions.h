#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"

class CanvasGroup;

/// Shorthands for a component's routines and delayed calls, and for showing a group.
namespace Quillbark::Util::BehaviourExtensions {

/// Stops the slot's routine and empties the slot.
void ReleaseCoroutine(RoutineHandle& slot);
/// Stops the slot's routine, and puts the new one there if there is one.
void SwapCoroutine(Component& component, RoutineHandle& slot, std::optional<Routine> routine);
RoutineHandle StopAllAndStartCoroutine(Component& component, Routine routine);

/// Calls `method` after this much game time, in place of any pending call of the same name. Unlike
/// a routine, the call outlives hiding.
void CancelAndInvoke(Component& component, std::string_view methodName, float seconds,
                     Action method);
/// The same in place of all the component's pending calls.
void CancelAllAndInvoke(Component& component, std::string_view methodName, float seconds,
                        Action method);

void Show(CanvasGroup& group, bool blocksRaycasts = true, bool interactable = true);
void Hide(CanvasGroup& group, bool blocksRaycasts = false, bool interactable = false);

}  // namespace Quillbark::Util::BehaviourExtensions
