#pragma once

#include "engine/base/clocks.h"
#include "engine/ui/button.h"

namespace Quillbark::UI {

/// Fires on the press instead of the release, at most twice a second, interactable or not.
class FastButton : public Button {
 public:
  using Button::Button;

  void OnPointerDown(const PointerEvent& event) override {
    Button::OnPointerDown(event);
    if (RealTime::Now() - sec < kRestSec) return;
    Invoke();
    sec = RealTime::Now();
  }

  void OnPointerClick(const PointerEvent&) override {}

 private:
  static constexpr double kRestSec = 0.5;

  /// The real time at which it last fired.
  double sec = 0;
};

}  // namespace Quillbark::UI
