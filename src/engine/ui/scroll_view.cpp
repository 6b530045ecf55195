/*
 * Scrolls a content rectangle inside a masked one, along one axis. The offset is not stored: it is
 * read from the content's anchored position, and MoveTo writes it back. Drags move the content at
 * once and keep a smoothed speed; the wheel only adds to a debt of distance. LateUpdate then pays
 * the debt, springs back from beyond an end or coasts, one of them per frame and none during a
 * drag, and reports any change of offset.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/clocks.h"
#include "engine/ui/mask.h"

namespace {

/// The share of its speed that coasting content keeps after a second.
constexpr float kSpeedKeptPerSec = 0.1f;
/// Pixels a second below which the content rests.
constexpr float kRestSpeed = 10;
/// Pixels from its goal at which the content is simply put there.
constexpr float kRestDistance = 0.5f;
/// How much of the pointer's way the content follows beyond an end.
constexpr float kOverdragShare = 0.35f;
// Rates per second: higher is snappier.
constexpr float kSpringRate = 20;
constexpr float kWheelRate = 20;
constexpr float kDragSpeedRate = 20;
constexpr float kLongestStepSec = 0.1f;

// A frame longer than 0.1 seconds counts as 0.1, so that a stall does not become a leap.
float StepSeconds() { return std::min(RealTime::Delta(), kLongestStepSec); }

}  // namespace

void ScrollView::OnAttach() {
  UiComponent::OnAttach();
  GetNode().GetOrAdd<Mask>();
  // Docking puts the content's pivot on the edge where scrolling starts, which Offset and Reveal
  // rely on. Its length starts at zero.
  content_ =
      &AddRect(GetNode(), "Content").Dock(axis_ == Axis::vertical ? Edge::top : Edge::left, 0);
}

void ScrollView::OnDisable() {
  UiComponent::OnDisable();
  dragging_ = false;
  StopMovement();
}

float ScrollView::Offset() const { return glm::dot(content_->AnchoredPosition(), Forward()); }

void ScrollView::MoveTo(float offset) {
  Vec2 position = content_->AnchoredPosition();
  Along(position, axis_) = Along(Forward() * offset, axis_);
  content_->SetAnchoredPosition(position);
}

void ScrollView::SetOffset(float offset) {
  StopMovement();
  if (std::isfinite(offset)) MoveTo(offset);
}

float ScrollView::MaxOffset() const {
  // Never negative, which also keeps the range that Bounded clamps to valid.
  return std::max(Along(content_->Size() - RectTr().Size(), axis_), 0.f);
}

float ScrollView::Bounded(float offset) const {
  return edge == ScrollEdge::unbounded ? offset : std::clamp(offset, 0.f, MaxOffset());
}

float ScrollView::NormalizedPosition() const {
  const float range = MaxOffset();
  const float progress = range > 0 ? Offset() / range : 0;
  // Vertically 1 is the top: an offset of 50 out of 200 gives 0.75. Content that fits reads as its
  // start.
  return axis_ == Axis::vertical ? 1 - progress : progress;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset((axis_ == Axis::vertical ? 1 - position : position) * MaxOffset());
}

void ScrollView::Reveal(const RectTransform& item) {
  const auto distanceTo = [&](Vec2 corner) {
    return -glm::dot(content_->GetNode().ToLocal(item.GetNode().ToWorld(corner)), Forward());
  };
  const float a = distanceTo(item.LocalRect().Min());
  const float b = distanceTo(item.LocalRect().Max());
  const float showsItsEnd = std::max(a, b) - Along(RectTr().Size(), axis_);
  // Moves no further than needed: with a view of 400 at offset 0, an item from 500 to 600 gives
  // 200. The near end is applied last, so an item longer than the view shows its start.
  SetOffset(Bounded(std::min(std::max(Offset(), showsItsEnd), std::min(a, b))));
}

Vec2 ScrollView::Velocity() const { return Forward() * speed_; }

void ScrollView::StopMovement() { speed_ = wheelDebt_ = 0; }

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

bool ScrollView::WantsDrag(Vec2 direction) const {
  return std::abs(Along(direction, axis_)) >= std::abs(Along(direction, Across(axis_)));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging_ = true;
  dragBegan.Emit(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float screenLength = Along(RectTr().ScreenRect().Size(), axis_);
  if (!dragging_ || screenLength <= 0) return;
  const float pull =
      glm::dot(event.delta, Forward()) * Along(RectTr().Size(), axis_) / screenLength;

  const float from = Offset();
  // Undoes the resistance already in the offset before adding the pull, or it would compound every
  // frame. With an end at 200, an elastic offset of 207 stands for 220; a pull of 10 makes 230,
  // shown as 210.5.
  const float unresisted = Bounded(from) + (from - Bounded(from)) / kOverdragShare + pull;
  const float give = edge == ScrollEdge::elastic ? kOverdragShare : 0;
  const float to = Lerp(Bounded(unresisted), unresisted, give);
  MoveTo(to);

  const float seconds = StepSeconds();
  // Drag events also come while the pointer rests, so holding still before letting go wears the
  // speed down.
  if (seconds > 0) speed_ = Lerp(speed_, (to - from) / seconds, Clamp01(seconds * kDragSpeedRate));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  // OnDisable may have ended the drag already; then nothing is emitted.
  if (!std::exchange(dragging_, false)) return;
  if (!inertia) speed_ = 0;
  dragEnded.Emit(event);
}

void ScrollView::OnWheel(float notches) {
  if (dragging_ || wheelStep == 0) return;
  speed_ = 0;
  // Notches add up, but the goal stays in bounds: at 150 of 200, a step of 100 forward leaves a
  // debt of 50.
  wheelDebt_ = Bounded(Offset() + wheelDebt_ - notches * wheelStep) - Offset();
}

void ScrollView::LateUpdate() {
  if (!dragging_) {
    if (wheelDebt_ != 0) {
      FollowWheel(StepSeconds());
    } else if (Offset() != Bounded(Offset())) {
      SpringBack(StepSeconds());
    } else if (speed_ != 0) {
      Coast(StepSeconds());
    }
  }
  const float offset = Offset();
  if (std::exchange(reportedOffset_, offset) != offset) valueChanged.Emit(NormalizedPosition());
}

void ScrollView::FollowWheel(float seconds) {
  const bool arrives = std::abs(wheelDebt_) < kRestDistance;
  const float step = arrives ? wheelDebt_ : wheelDebt_ * Clamp01(seconds * kWheelRate);
  wheelDebt_ -= step;
  MoveTo(Offset() + step);
}

void ScrollView::Coast(float seconds) {
  const float to = Offset() + speed_ * seconds;
  // The power makes the slowdown independent of the frame rate: 1000 falls to 100 in one second.
  speed_ *= std::pow(kSpeedKeptPerSec, seconds);
  if (std::abs(speed_) < kRestSpeed) speed_ = 0;
  // SetOffset also drops the speed. An elastic view runs past the end instead, and SpringBack
  // takes over with the speed that is left.
  if (edge == ScrollEdge::clamped && to != Bounded(to)) return SetOffset(Bounded(to));
  MoveTo(to);
}

void ScrollView::SpringBack(float seconds) {
  // A critically damped spring, solved exactly, so that a long frame cannot make it swing.
  const float end = Bounded(Offset());
  const float excess = Offset() - end;
  const float drive = speed_ + kSpringRate * excess;
  const float decay = std::exp(-kSpringRate * seconds);
  const float nextExcess = (excess + drive * seconds) * decay;
  speed_ = (speed_ - kSpringRate * drive * seconds) * decay;
  // A change of sign means that the content crossed the end, where it must stop.
  const bool settled = std::abs(nextExcess) < kRestDistance || nextExcess * excess < 0;
  if (settled || edge == ScrollEdge::clamped) return SetOffset(end);
  MoveTo(end + nextExcess);
}
