/*
 * Switches the backdrop and the marker, and moves the marker with the pointer while it is held.
 * The marker passes each press and release on to the canvas, which starts and stops the routine
 * that follows the pointer.
 */
#include "services/developer/puzzle_overlay.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace {

constexpr float kMarkerShownSec = 5;

}  // namespace

void TestIngredientTargetImg::ActiveImg(bool active) { imgObj->SetActive(active); }

void TestIngredientTargetImg::OnPointerDown(const PointerEvent&) { canvas->StartMoveTargetImg(); }

void TestIngredientTargetImg::OnPointerUp(const PointerEvent&) { canvas->EndMoveTargetImg(); }

void MiniGameTestCanvas::ActiveCanvas(bool active) {
  SetActive(active);
  chromakeyObj->SetActive(false);
  targetImg->SetActive(false);
}

void MiniGameTestCanvas::ActiveChromakey() { chromakeyObj->SetActive(!chromakeyObj->IsActive()); }

void MiniGameTestCanvas::ActiveTargetImg() {
  const bool activeTargetTr = !targetImg->IsActive();
  targetImg->SetActive(activeTargetTr);
  // An old timer would hide the new picture early: shown at 0 s, put away at 2 and shown again at
  // 3, it would vanish at 5 and not at 8.
  hideTimer_.Stop();
  if (!activeTargetTr) return;
  targetImg->ActiveImg(true);
  hideTimer_ = After(kMarkerShownSec, [this] { targetImg->ActiveImg(false); });
}

void MiniGameTestCanvas::StartMoveTargetImg() {
  following_.Stop();
  following_ = StartRoutine(FollowPointer());
}

Routine MiniGameTestCanvas::FollowPointer() {
  // The loop has no exit of its own; it ends when following_ is stopped, on release or before a
  // new press.
  while (true) {
    targetImg->GetNode().SetPosition(Input::Instance().PointerPosition());
    co_await NextFrame();
  }
}
