#pragma once

#include "engine/base/signal.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_component.h"

/// What happens at the ends of the content.
enum class ScrollEdge { elastic, clamped, unbounded };

/// A window on a longer content, moved by drag and wheel along one axis. It masks its rectangle,
/// takes drags anywhere in it, and makes its own "Content" child, which spans it across and starts
/// at its top or left. Give the content a length, or a layout group and a fitter:
///
///     Node& rows = view.Add<ScrollView>().Content().GetNode();
///     rows.Add<VerticalLayout>(16).StretchChildren();
///     rows.Add<SizeFitter>(Fit::height);
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
 public:
  explicit ScrollView(Axis axis = Axis::vertical) : axis_(axis) {}

  RectTransform& Content() const { return *content_; }

  /// Pixels scrolled from the top or left.
  float Offset() const;
  /// This and the other setters jump at once and stop any coasting.
  void SetOffset(float offset);
  /// The offset at the far end; zero when the content fits.
  float MaxOffset() const;
  /// Vertical: 1 at the top, 0 at the bottom. Horizontal: 0 at the left, 1 at the right.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Scrolls no further than it takes to show all of something in the content.
  void Reveal(const RectTransform& item);

  /// The content's speed in pixels a second, x to the right and y up.
  Vec2 Velocity() const;
  void StopMovement();
  bool IsDragging() const { return dragging_; }

  void OnPotentialDrag(const PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  /// The normalized position, once in each frame in which the content moved.
  Signal<float> valueChanged;
  Signal<const PointerEvent&> dragBegan;
  Signal<const PointerEvent&> dragEnded;

  ScrollEdge edge = ScrollEdge::elastic;
  bool inertia = true;
  /// Pixels for a notch of the wheel; zero ignores it.
  float wheelStep = 160;

 protected:
  /// An override must call these.
  void OnAttach() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// The content's direction when the offset grows.
  Vec2 Forward() const { return axis_ == Axis::vertical ? Vec2(0, 1) : Vec2(-1, 0); }
  void MoveTo(float offset);
  /// The nearest offset that is not past an end.
  float Bounded(float offset) const;
  void Coast(float seconds);
  void SpringBack(float seconds);
  void FollowWheel(float seconds);

  Axis axis_;
  RectTransform* content_ = nullptr;
  /// Of the offset, in pixels a second.
  float speed_ = 0;
  /// How far the wheel has asked to go that the content has not gone yet.
  float wheelDebt_ = 0;
  float reportedOffset_ = 0;
  bool dragging_ = false;
};
