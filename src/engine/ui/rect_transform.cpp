/*
 * Turns anchors, pivot and offsets into placed rectangles, on demand. Setters only store values
 * and mark the layout dirty; getters that depend on layout go through Settled, which settles the
 * rectangles above first, runs a LayoutPass where one is due and then places the node. Dirty marks
 * climb through enclosing layout groups, so that the outermost one runs the pass for all. The
 * node's other components are cached in parts_ and gathered again once partsStale_ is set.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_queries.h"

namespace {

// Fills the slot if the component is of its type. A later match replaces an earlier one, so the
// last of a kind counts.
template <class T>
bool Claim(T*& slot, Component* component) {
  T* match = dynamic_cast<T*>(component);
  if (match) slot = match;
  return match != nullptr;
}

}  // namespace

RectTransform& AddRect(Node& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<RectTransform>();
}

RectTransform& RectTransform::Of(Node& node) {
  RectTransform* existing = Find(node);
  return existing ? *existing : node.Add<RectTransform>();
}

RectTransform* RectTransform::Find(const Node& node) {
  // Nothing else places nodes.
  return static_cast<RectTransform*>(node.GetPlacement());
}

RectTransform::~RectTransform() { GetNode().SetPlacement(nullptr); }

void RectTransform::OnAttach() {
  // A node that was positioned before it got a rectangle keeps that position as its offset from
  // the anchors.
  anchoredPosition_ = GetNode().LocalPosition();
  GetNode().SetPlacement(this);
  OnTreeChanged();
}

void RectTransform::OnEnable() {
  // Components that were switched on or off while hidden have told nobody.
  partsStale_ = true;
  OnTreeChanged();
}

RectTransform& RectTransform::At(Vec2 point, Vec2 offset) {
  return SetAnchors(point, point).SetPivot(point).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Fill(Padding margin) {
  // The offset depends on the pivot, so set the pivot first. Margins of 10 left and 30 right with
  // pivot 0.5 give a size delta of -40 and an offset of 10 - 20 = -10; in a parent 200 wide that
  // is 160 wide, starting at 10.
  return SetAnchors({0, 0}, {1, 1})
      .SetSizeDelta(-margin.Total())
      .SetAnchoredPosition(margin.BottomLeft() - margin.Total() * pivot_);
}

RectTransform& RectTransform::Dock(Edge edge, float thickness, Padding margin) {
  const Axis axis = edge == Edge::left || edge == Edge::right ? Axis::horizontal : Axis::vertical;
  const float side = edge == Edge::top || edge == Edge::right ? 1.f : 0.f;
  // The pivot goes on the docked edge before Fill reads it, so Fill's offset along this axis is
  // just that edge's margin. The other axis keeps stretching.
  pivot_ = Anchor::center;
  Along(pivot_, axis) = side;
  Fill(margin);
  Along(anchorMin_, axis) = Along(anchorMax_, axis) = side;
  Along(sizeDelta_, axis) = thickness;
  MarkLayoutDirty();
  return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }

RectTransform& RectTransform::SetWidth(float width) { return SetLength(Axis::horizontal, width); }

RectTransform& RectTransform::SetHeight(float height) { return SetLength(Axis::vertical, height); }

RectTransform& RectTransform::SetLength(Axis axis, float length) {
  Vec2 min = anchorMin_;
  Vec2 max = anchorMax_;
  Vec2 sizeDelta = sizeDelta_;
  // Both anchors collapse to the point that the pivot marks between them, so the anchored position
  // is still measured from the same place: 0 and 1 with pivot 0.5 become 0.5.
  Along(min, axis) = Along(max, axis) = Along(min + (max - min) * pivot_, axis);
  Along(sizeDelta, axis) = length;
  return SetAnchors(min, max).SetSizeDelta(sizeDelta);
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min != anchorMin_ || max != anchorMax_) MarkLayoutDirty();
  anchorMin_ = min;
  anchorMax_ = max;
  return *this;
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) MarkLayoutDirty();
  return *this;
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  // Moving changes no length, so no layout is due; SettleIn reads the new offset.
  anchoredPosition_ = position;
  return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) MarkLayoutDirty();
  return *this;
}

Vec2 RectTransform::AnchorMin() const { return Settled().anchorMin_; }
Vec2 RectTransform::AnchorMax() const { return Settled().anchorMax_; }
Vec2 RectTransform::AnchoredPosition() const { return Settled().anchoredPosition_; }
Vec2 RectTransform::SizeDelta() const { return Settled().sizeDelta_; }
Vec2 RectTransform::Size() const { return Settled().CurrentSize(); }
Rect RectTransform::LocalRect() const { return Settled().CurrentRect(); }
Rect RectTransform::ScreenRect() const { return ScreenRectOf(GetNode()); }

Rect RectTransform::CurrentRect() const {
  const Vec2 size = CurrentSize();
  return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

const RectTransform& RectTransform::Settled() const {
  GetNode().GetPlacement()->Settle();
  return *this;
}

RectTransform* RectTransform::ParentRect() const {
  for (const Node* node = GetNode().Parent(); node; node = node->Parent()) {
    if (RectTransform* rect = Find(*node)) return rect;
  }
  return nullptr;
}

void RectTransform::Settle() {
  if (Canvas* canvas = GetParts().canvas; canvas && !canvas->IsNested()) {
    canvas->FitToScreen();
    return SettleIn({});
  }
  const RectTransform* parent = ParentRect();
  // LocalRect settles the parent first, so the whole chain up to the root canvas settles from the
  // top down.
  SettleIn(parent ? parent->LocalRect() : Rect{});
}

void RectTransform::SettleIn(const Rect& parentRect) {
  anchorSpan_ = (anchorMax_ - anchorMin_) * parentRect.Size();
  // CurrentSize needs the new span, so that is set above. The size check catches a stretched
  // rectangle whose parent was resized, which leaves no dirty mark here.
  if (layoutDirty_ || CurrentSize() != laidOutSize_) LayoutPass::Run(*this);
  anchorPoint_ = parentRect.Min() + anchorMin_ * parentRect.Size() + anchorSpan_ * pivot_;
  GetNode().PlaceAt(anchorPoint_ + anchoredPosition_);
}

void RectTransform::MarkLayoutDirty() {
  layoutDirty_ = true;
  const Node* parentNode = GetNode().Parent();
  RectTransform* parent = parentNode ? Find(*parentNode) : nullptr;
  // Only a direct parent with a layout group depends on this rectangle's size, so the climb ends
  // at the first one without.
  if (parent && parent->GetParts().layoutGroup) parent->MarkLayoutDirty();
}

void RectTransform::OnTreeChanged() {
  MarkLayoutDirty();
  // Marks the canvases all the way up, not just the nearest, as they may be nested.
  for (const RectTransform* rect = this; rect; rect = rect->ParentRect()) {
    if (Canvas* canvas = rect->GetParts().canvas) canvas->itemsStale_ = true;
  }
}

void RectTransform::OnPartsChanged() {
  partsStale_ = true;
  MarkLayoutDirty();
}

const RectTransform::Parts& RectTransform::GetParts() const {
  if (!std::exchange(partsStale_, false)) return parts_;
  parts_ = {};
  for (const auto& owned : GetNode().Components()) {
    Component* component = owned.get();
    // A disabled canvas is still the root of its rectangles: it only stops drawing them.
    if (component == this || Claim(parts_.canvas, component) || !component->IsEnabled()) continue;
    // Tested apart from the chain below, which stops at its first match: a component can take
    // drags and fill a slot too.
    parts_.takesDrags |= dynamic_cast<DragHandler*>(component) != nullptr;
    Claim(parts_.graphic, component) || Claim(parts_.button, component) ||
        Claim(parts_.layoutGroup, component) || Claim(parts_.sizeFitter, component) ||
        Claim(parts_.layoutElement, component) || Claim(parts_.mask, component) ||
        Claim(parts_.canvasGroup, component);
  }
  return parts_;
}
