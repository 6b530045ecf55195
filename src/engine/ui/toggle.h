#pragma once

#include "engine/base/signal.h"
#include "engine/ui/button.h"

/// A button that each tap switches on or off. Its look is up to whoever listens.
class Toggle : public Button {
 public:
  Toggle() : Button([this] { SetOn(!on_); }) {}

  bool IsOn() const { return on_; }
  void SetOn(bool on) {
    if (std::exchange(on_, on) != on) valueChanged.Emit(on);
  }

  Signal<bool> valueChanged;

 private:
  bool on_ = false;
};
