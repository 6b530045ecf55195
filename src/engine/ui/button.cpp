/*
 * Tracks whether a button is held and works out how far it is pressed in from the clock, so
 * nothing has to run each frame. Pointer events and SetInteractable go through SetPressed, which
 * records the depth and time of the change; PressDepth continues from there.
 */
#include "engine/ui/button.h"

#include "engine/base/clocks.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr float kPressInSec = 0.04f;
constexpr float kSpringOutSec = 0.1f;

}  // namespace

Button& Button::OnTap(Action handler) {
  onTap_ = std::move(handler);
  return *this;
}

Button& Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) SetPressed(false);
  return *this;
}

bool Button::IsInteractable() const {
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const RectTransform* rect = RectTransform::Find(*node);
    const CanvasGroup* group = rect ? rect->GetParts().canvasGroup : nullptr;
    if (group && !group->interactable) return false;
  }
  return interactable_;
}

Button& Button::Plain() {
  pressedScale = 1;
  disabledTint = Color::White();
  return *this;
}

void Button::OnPointerDown(const PointerEvent&) { SetPressed(IsInteractable()); }
void Button::OnPointerUp(const PointerEvent&) { SetPressed(false); }
void Button::OnPointerExit(const PointerEvent&) { SetPressed(false); }
void Button::OnPointerReturn(const PointerEvent&) { SetPressed(IsInteractable()); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Invoke();
}

void Button::OnDisable() {
  UiComponent::OnDisable();
  // Set directly, so that no spring-out is left to play when the button returns.
  pressed_ = false;
  depthAtChange_ = 0;
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  // Must come before the fields below change, so that a release halfway starts from the depth
  // reached.
  depthAtChange_ = PressDepth();
  changedAt_ = RealTime::Now();
  pressed_ = pressed;
}

float Button::PressDepth() const {
  if (!pressed_ && depthAtChange_ == 0) return 0;
  const auto elapsed = static_cast<float>(RealTime::Now() - changedAt_);
  // Released at depth 0.5, it is at 0.2 after 0.03 seconds.
  return Clamp01(depthAtChange_ + (pressed_ ? elapsed / kPressInSec : -elapsed / kSpringOutSec));
}
