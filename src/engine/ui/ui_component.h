#pragma once

#include "engine/ui/rect_transform.h"

/// A component that lives on a rectangle, which it adds if its node has none.
class UiComponent : public Component {
 public:
  ~UiComponent() override;

  RectTransform& RectTr() const { return *rect_; }

 protected:
  // An override must call these.
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Handle<RectTransform> rect_;
};
