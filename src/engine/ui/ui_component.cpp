/*
 * Tells the rectangle that its parts changed when a component attaches, toggles or is destroyed.
 */
#include "engine/ui/ui_component.h"

UiComponent::~UiComponent() {
  if (rect_) rect_->partsStale_ = true;
}

void UiComponent::OnAttach() {
  rect_ = RectTransform::Of(GetNode());
  rect_->OnPartsChanged();
}

void UiComponent::OnEnable() { rect_->OnPartsChanged(); }

void UiComponent::OnDisable() { rect_->OnPartsChanged(); }
