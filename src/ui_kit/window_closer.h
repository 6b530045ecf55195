#pragma once

#include "engine/scene/component.h"

class Button;

namespace kit {

enum class Layer;

/// The order of a layer's canvases.
int OrderOf(Layer layer);

/// Sits on a window's close button, and lets the escape key press it while nothing covers it.
class WindowCloser : public Component {
 public:
  explicit WindowCloser(Button& button) : button_(button) {}

  /// Presses the close button of every window that shows on a layer, the front one first. For a
  /// screen that would otherwise open unseen behind them.
  static void CloseAllOn(Layer layer);

 private:
  void Update() override;

  Button& button_;
};

}  // namespace kit
