/*
 * Passes a tap on to the click sound, then to the listener, and for a close button then to the
 * canvas.
 */
#include "core/ui/common_ui.h"

#include "core/sound/sound_mgr.h"
#include "engine/ui/button.h"

void CommonBtn::Awake() {
  if (btn) return;
  btn = GetNode().FindInChildren<Button>();
  if (btn) btn->OnTap([this] { OnClickedBtn(); });
}

void CommonBtn::OnClickedBtn() {
  PlayClick();
  clickListener();
}

void CommonCanvas::OpenCanvas(Action eCallback) {
  endCallback = std::move(eCallback);
  ActiveUI(true);
}

// The opener's callback runs while the canvas is still shown; hiding comes last.
void CommonCanvas::CloseCanvas() {
  endCallback();
  ActiveUI(false);
}

void CanvasCloseBtn::Awake() {
  CommonBtn::Awake();
  if (!canvas) canvas = GetNode().FindInParents<CommonCanvas>();
}

void CanvasCloseBtn::OnClickedBtn() {
  CommonBtn::OnClickedBtn();
  if (canvas) canvas->CloseCanvas();
}
