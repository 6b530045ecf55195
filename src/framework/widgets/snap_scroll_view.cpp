#include "framework/widgets/snap_scroll_view.h"

#include <algorithm>

#include "engine/base/clocks.h"
#include "engine/ui/layout.h"
#include "framework/routines/behaviour_extensions.h"

namespace Quillbark::UI {
namespace {

constexpr float kPageMoveSec = 0.25f;
/// Pixels: a page may lie this far past the end through rounding, and pages this close are one.
constexpr float kSlack = 0.5f;

}  // namespace

void SnapScrollView::Init() {
  if (std::exchange(inited_, true)) return;
  _itemWidth = RTF_Item ? RTF_Item->SizeDelta().x : 0;
  _padding = (RectTr().Size().x - _itemWidth) / 2;
  _spacing = HLG_Contents ? HLG_Contents->Spacing().x : 0;
  valueChanged.Connect(*this, [this](float) { OnValueChanged(); });
}

void SnapScrollView::ResetItemNormals() {
  _itemNormlas.clear();
  const float filled = Content().Size().x - _padding;
  if (filled <= 0) return;
  _itemNormlas.push_back(0);
  const float step = _itemWidth + _spacing;
  const float range = MaxOffset();
  if (step <= kSlack || range <= 0) return;
  for (float page = 1; page * step < std::min(filled, range + kSlack); ++page) {
    _itemNormlas.push_back(std::min(page * step / range, 1.f));
  }
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
  if (itemIndex < 0 || itemIndex >= TotalItemCount()) return;
  _coSnap.Stop();
  if (immediate) {
    Place(_itemNormlas[itemIndex]);
    SetItemIndex(itemIndex);
  } else {
    StartRoutine(MoveToPage(itemIndex));
  }
}

void SnapScrollView::OnPotentialDrag(const PointerEvent& event) {
  // A press stops the coasting. If no drag follows, nothing else would bring it to a page.
  const bool wasCoasting = Velocity().x != 0;
  ScrollView::OnPotentialDrag(event);
  if (wasCoasting) StartSnap();
}

void SnapScrollView::OnBeginDrag(const PointerEvent& event) {
  if (DragLock) return;
  OnBeginScrollEvent.Emit();
  _coSnap.Stop();
  placedAt_.reset();
  ScrollView::OnBeginDrag(event);
}

void SnapScrollView::OnEndDrag(const PointerEvent& event) {
  // Not by the lock: a drag that began before it was set must still end.
  if (!IsDragging()) return;
  ScrollView::OnEndDrag(event);
  const float speed = Velocity().x;
  if (speed >= -_snapThreshold && speed < _snapThreshold) StartSnap();
}

void SnapScrollView::OnValueChanged() {
  if (_coSnap.IsRunning() || IsDragging() || placedAt_ == Offset()) return;
  if (std::abs(Velocity().x) <= _snapLimitVelocity) StartSnap();
}

void SnapScrollView::SetItemIndex(int index) {
  if (std::exchange(itemIndex_, index) != index) OnChangeItemIndexEvent.Emit(index);
}

void SnapScrollView::Place(float position) {
  SetNormalizedPosition(position);
  placedAt_ = Offset();
}

void SnapScrollView::StartSnap() {
  if (!_itemNormlas.empty())
    Quillbark::Util::BehaviourExtensions::SwapCoroutine(*this, _coSnap, Snap());
}

Routine SnapScrollView::Snap() {
  const float start = NormalizedPosition();
  const auto nearest = std::ranges::min_element(
      _itemNormlas, {}, [start](float position) { return std::abs(position - start); });
  const float end = *nearest;
  const int page = static_cast<int>(nearest - _itemNormlas.begin());
  SetItemIndex(page);
  if (itemIndex_ != page) co_return;  // A listener has sent it to another page.
  for (float timer = 0; timer < _snapLimitDuration; timer += GameTime::Delta()) {
    Place(Lerp(start, end, _curve.Evaluate(timer / _snapLimitDuration)));
    co_await NextFrame();
  }
  Place(end);
  OnEndedScrollEvent.Emit();
}

Routine SnapScrollView::MoveToPage(int itemIndex) {
  // The present page may be gone, if the content has shrunk.
  const float start = _itemNormlas[std::min(itemIndex_, TotalItemCount() - 1)];
  const float end = _itemNormlas[itemIndex];
  for (float timer = 0; timer < kPageMoveSec; timer += GameTime::Delta()) {
    Place(Lerp(start, end, _curve.Evaluate(timer / kPageMoveSec)));
    co_await NextFrame();
  }
  Place(end);
  SetItemIndex(itemIndex);
}

}  // namespace Quillbark::UI
