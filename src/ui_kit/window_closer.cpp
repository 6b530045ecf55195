/*
 * Gives each layer its canvas order, and presses windows' close buttons: all those showing on a
 * layer, or one on escape.
 */
#include "ui_kit/window_closer.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_queries.h"

namespace kit {

int OrderOf(Layer layer) {
  constexpr int kLayerSpacing = 10;
  // `hud` gets 10 and `shop` 40, which leaves nine orders free between neighbouring layers.
  return static_cast<int>(layer) * kLayerSpacing;
}

void WindowCloser::CloseAllOn(Layer layer) {
  const auto closers = Scenes::Root().FindAllInChildren<WindowCloser>();
  // Backwards, because later windows lie in front. Only an exact match of the order counts as
  // being on the layer.
  for (WindowCloser* closer : closers | std::views::reverse) {
    const Canvas* canvas = closer->GetNode().FindInParents<Canvas>();
    if (closer->IsShown() && canvas && canvas->sortingOrder == OrderOf(layer)) {
      closer->button_.Invoke();
    }
  }
}

void WindowCloser::Update() {
  if (!Input::Instance().KeyPressed(Key::escape)) return;
  if (!TapReaches(GetNode(), button_.RectTr().ScreenRect().Center())) return;
  // Later, or the window underneath would find itself uncovered in this same frame.
  After(0, [this] { button_.Invoke(); });
}

}  // namespace kit
