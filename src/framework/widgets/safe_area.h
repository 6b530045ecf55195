#pragma once

#include "engine/ui/ui_component.h"

/// Anchors its rectangle to the screen's safe area, once, as it wakes. Its parent should cover the
/// screen.
class SafeArea : public UiComponent {
 private:
  void Awake() override;
};

namespace Quillbark::UI::Util {

/// Keeps the chosen edges of its rectangle on those of the safe area, and the others on the
/// screen's.
class SafeAreaFitter : public UiComponent {
 public:
  /// Flags.
  enum AreaType {
    None = 0,
    Top = 1,
    Bottom = 2,
    Vertical = 3,
    Left = 4,
    Right = 8,
    Horizontal = 12
  };

  explicit SafeAreaFitter(int type = Vertical) : type(type) {}

 private:
  void Awake() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
  void Refresh();

  int type;
  Rect lastSafeArea;
};

}  // namespace Quillbark::UI::Util
