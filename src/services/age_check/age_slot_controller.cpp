/*
 * Drives a looping picker whose scroll offset has no bounds while its row indices wrap round the
 * list. A drag ends in a coast, and once that is slow enough the picker snaps to the nearest row;
 * buttons and wheel move it by whole rows. Both ways end in JumpTo, which sets the chosen index at
 * once and lets a tween catch up. The cells are placed again each frame from the offset alone.
 */
#include "services/age_check/age_slot_controller.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"

namespace {

/// Pixels a second.
constexpr float kSnapSpeed = 150;

}  // namespace

void AgeSlotCellView::SetData(const std::string& text) {
  value = text;
  ageText->SetText(text);
}

void AgeSlotController::InitCtr() {
  scrollRect->dragBegan.Connect(*this, [this](const PointerEvent&) { OnBeginDrag(); });
  scrollRect->dragEnded.Connect(*this, [this](const PointerEvent&) { startBegine = true; });
}

void AgeSlotController::Reload(std::vector<std::string> rows) {
  dataList = std::move(rows);
  // The list must be in place first, because Wrap uses its size. With 101 rows the top row becomes
  // 99, which puts row 0 under the marker two rows below.
  curIdx = Wrap(-kMarkerRow);
  scrollRect->SetOffset(static_cast<float>(curIdx) * kRowHeight);
  PlaceCells();
}

int AgeSlotController::Choose() {
  // While coasting, curIdx is still the row from before the drag, so it has to be settled first.
  if (startBegine) Snap();
  return Wrap(curIdx + kMarkerRow);
}

void AgeSlotController::LateUpdate() {
  // Waits until the coast slows to 150 pixels, or one and a half rows, a second.
  if (startBegine && std::abs(scrollRect->Velocity().y) <= kSnapSpeed) Snap();
  PlaceCells();
}

void AgeSlotController::OnWheel(float notches) { Step(-RoundToInt(notches)); }

void AgeSlotController::OnBeginDrag() {
  // A tween still running would pull against the finger.
  KillTweens(*scrollRect);
  startBegine = false;
}

int AgeSlotController::Wrap(int row) const {
  const int count = static_cast<int>(dataList.size());
  // The remainder of a negative row is negative in C++, hence the added count: for 101 rows, -2
  // becomes 99. An empty list gives 0.
  return count == 0 ? 0 : (row % count + count) % count;
}

void AgeSlotController::Step(int rows) {
  // Ignored during a drag or a coast. Steps taken during a tween add up, since curIdx already
  // holds its target.
  if (!scrollRect->IsDragging() && !startBegine) JumpTo(Wrap(curIdx + rows));
}

void AgeSlotController::Snap() {
  startBegine = false;
  scrollRect->StopMovement();
  const int nearest = RoundToInt(scrollRect->Offset() / kRowHeight);
  JumpTo(Wrap(nearest));
  Log::Info("AgeSlotController ScrollerSnapped cellIndex : {} dataIndex : {}", nearest, curIdx);
}

void AgeSlotController::JumpTo(int index) {
  if (dataList.empty()) return;
  curIdx = index;
  const float loop = static_cast<float>(dataList.size()) * kRowHeight;
  const float firstLap = static_cast<float>(index) * kRowHeight;
  // Picks the lap that gives the shortest way. With 101 rows a loop is 10100 pixels, so going from
  // row 0 at offset 0 to row 100 leads to -100, one row back, and not to 10000.
  const float nearestLap = std::round((scrollRect->Offset() - firstLap) / loop);
  KillTweens(*scrollRect);
  TweenScroll(*scrollRect, firstLap + nearestLap * loop, snapTweenTime).SetEase(snapTweenType);
}

void AgeSlotController::PlaceCells() {
  if (dataList.empty()) return;
  // Rounds down also below zero, so the first cell covers the row partly cut off at the top.
  // Positions use the unbounded row and only the text uses the wrapped one: at offset 9930 with
  // 101 rows, the cells show 99, 100, 0, 1 and so on.
  int row = FloorToInt(scrollRect->Offset() / kRowHeight);
  for (AgeSlotCellView* cell : cellViews) {
    RectTransform::Of(cell->GetNode()).At(Anchor::top, {0, static_cast<float>(-row) * kRowHeight});
    cell->SetData(dataList[Wrap(row++)]);
  }
}
