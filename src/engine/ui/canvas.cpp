/*
 * Flattens the nodes below a canvas into a list, places them on the screen, then draws them or
 * finds the one under a pointer. PlaceItems rebuilds the list only when it is stale but places
 * every item on each call, parents first. Draw goes through it forwards and TargetAt backwards, so
 * what is painted last is hit first. Each item has two transforms: painting uses `drawnToScreen`,
 * which includes the press of a button, and hit tests use `toScreen`, which does not.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/geometry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace {

/// How far a graphic may paint outside its rectangle (outlines, long texts) and still be drawn
/// while the rectangle itself is out of sight.
constexpr float kOverhang = 200;

Affine LocalToParent(const Node& node, Vec2 position) {
  const Quat rotation = node.LocalRotation();
  const Vec2 scale = node.Scale();
  if (rotation.w == 1) return {{scale.x, 0}, {0, scale.y}, position};
  return {rotation * Vec3(scale.x, 0, 0), rotation * Vec3(0, scale.y, 0), position};
}

void ApplyGroup(Canvas::Item& item, const CanvasGroup* group) {
  if (!group) return;
  item.tint.a *= Clamp01(group->alpha);
  // Once one group lets pointers through, no group below it can block them again.
  item.blocksRaycasts &= group->blocksRaycasts;
}

bool IsHit(const Canvas::Item& item, Vec2 point) {
  if (!item.rectTr || !item.blocksRaycasts || !item.clip.Contains(point)) return false;
  const RectTransform::Parts& parts = item.rectTr->GetParts();
  const bool solid = parts.graphic && parts.graphic->raycastTarget;
  // The tint plays no part, so a graphic faded to nothing still takes taps.
  if (!solid && !parts.button && !parts.takesDrags) return false;
  const std::optional<Vec2> local = Untransformed(item.toScreen, point);
  // A negative inset widens the rectangle by the tap margin, though the clip tested above still
  // limits it. A transform that cannot be undone counts as a miss.
  return local && Inset(item.rect, parts.button ? -parts.button->tapMargin : 0).Contains(*local);
}

}  // namespace

Node& AddCanvas(Node& parent, std::string name, CanvasKind kind, int order) {
  return parent.AddChild(std::move(name)).Add<Canvas>(kind, order).GetNode();
}

Canvas::Canvas(CanvasKind kind, int order) : kind_(kind) {
  SetSorting(kind == CanvasKind::overlay ? SortingLayer::overlay : SortingLayer::world_ui, order);
}

Canvas::~Canvas() {
  // The rectangle's cached parts may still point to this canvas.
  if (rect_) rect_->partsStale_ = true;
}

void Canvas::OnAttach() {
  rect_ = RectTransform::Of(GetNode());
  rect_->OnPartsChanged();
  rect_->OnTreeChanged();
  // A nested canvas already inherits this scale from the outer one and would otherwise be shrunk
  // twice.
  if (kind_ == CanvasKind::world && !IsNested()) GetNode().SetScale(1 / kPixelsPerUnit);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  EventSystem::Instance().canvases_.push_back(this);
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  std::erase(EventSystem::Instance().canvases_, this);
}

bool Canvas::IsNested() const {
  for (const RectTransform* rect = rect_->ParentRect(); rect; rect = rect->ParentRect()) {
    // Only the nearest canvas above counts, and it must be of the same kind.
    if (const Canvas* outer = rect->GetParts().canvas) return outer->kind_ == kind_;
  }
  return false;
}

void Canvas::FitToScreen() {
  if (kind_ == CanvasKind::world) return;
  Node& node = GetNode();
  Vec2 center = Screen::Size() / 2.f;
  if (kind_ == CanvasKind::camera) {
    const Affine worldToScreen = Camera::MainWorldToScreen();
    center = Untransformed(worldToScreen, center).value_or(Vec2(0));
    // Makes one canvas unit one screen pixel: if a world unit covers 100 pixels, the scale is
    // 0.01.
    const Vec2 scale(1 / glm::length(worldToScreen.xAxis));
    if (node.Scale() != scale) node.SetScale(scale);
  }
  rect_->SetPivot(Anchor::center).SetSizeDelta(Screen::Size());
  // `center` is in world space by now, or in screen space for an overlay, and the position is
  // relative to the parent, which must exist.
  rect_->SetAnchoredPosition(node.Parent()->ToLocal(center));
}

Affine Canvas::WorldToScreen() const {
  return kind_ == CanvasKind::overlay ? Affine{} : Camera::MainWorldToScreen();
}

void Canvas::CollectItems(Node& node, int parent) {
  RectTransform* rect = RectTransform::Find(node);
  // A canvas further down collects its own items. The root is exempt, as its parent is -1.
  if (parent >= 0 && rect && rect->GetParts().canvas) return;
  // An index rather than a pointer, because the vector may reallocate as it grows.
  const int index = static_cast<int>(items_.size());
  items_.push_back({.node = &node, .rectTr = rect, .parent = parent});
  for (Node* child : node.Children()) {
    if (child->IsShown()) CollectItems(*child, index);
  }
  // Nothing would tell the canvas when a node with no rectangle on or below it goes.
  if (!rect && items_.back().node == &node) items_.pop_back();
}

const std::vector<Canvas::Item>& Canvas::PlaceItems() {
  if (std::exchange(itemsStale_, false)) {
    items_.clear();
    CollectItems(GetNode(), -1);
  }
  for (Item& item : items_) {
    if (item.parent < 0) {
      item = RootItem();
    } else {
      // Parents precede their children in the list, so this one has already been placed in the
      // same pass.
      PlaceChild(item, items_[item.parent]);
    }
    if (item.rectTr) ApplyParts(item);
  }
  return items_;
}

Canvas::Item Canvas::RootItem() const {
  Item item{.node = &GetNode(), .rectTr = rect_.Get(), .rect = rect_->LocalRect()};
  item.toScreen = item.drawnToScreen = WorldToScreen() * LocalToWorld(GetNode());
  item.clip = item.childClip = Rect::FromCorners({0, 0}, Screen::Size());
  // Groups above the canvas have no item here, so their effect is gathered now. ApplyParts adds
  // the canvas's own group.
  for (const RectTransform* rect = rect_->ParentRect(); rect; rect = rect->ParentRect()) {
    ApplyGroup(item, rect->GetParts().canvasGroup);
  }
  return item;
}

void Canvas::PlaceChild(Item& item, const Item& parent) {
  RectTransform* rect = item.rectTr;
  // Comes before the anchor point and the rectangle are read below. A node without a rectangle
  // passes its parent's on, so that those further down still have one to settle in.
  if (rect) rect->SettleIn(parent.rect);
  const Affine toParent = LocalToParent(
      *item.node, rect ? rect->anchorPoint_ + rect->anchoredPosition_ : item.node->LocalPosition());
  item.rect = rect ? rect->CurrentRect() : parent.rect;
  item.toScreen = parent.toScreen * toParent;
  item.drawnToScreen = parent.drawnToScreen * toParent;
  // The parent's `childClip`, not its `clip`: a mask cuts what is below it but not its own
  // graphic.
  item.clip = item.childClip = parent.childClip;
  item.tint = parent.tint;
  item.blocksRaycasts = parent.blocksRaycasts;
}

void Canvas::ApplyParts(Item& item) {
  const RectTransform::Parts& parts = item.rectTr->GetParts();
  ApplyGroup(item, parts.canvasGroup);
  if (const Button* button = parts.button) {
    // Tests the button's own flag, so a group that is not interactable does not dim it. Children
    // copy the tint afterwards and are dimmed as well.
    if (!button->interactable_) item.tint = item.tint * button->disabledTint;
    if (const float depth = button->PressDepth(); depth > 0) {
      const float scale = Lerp(1.f, button->pressedScale, depth);
      // Scaling moves the centre towards the origin, and this moves it back: at scale 0.94 a
      // centre at 100 lands on 94, plus 6.
      const Vec2 keepCenter = item.rect.Center() * (1 - scale);
      item.drawnToScreen = item.drawnToScreen * Affine::Placement(keepCenter, 0, Vec2(scale));
    }
  }
  if (parts.mask) {
    const Rect window = Inset(item.rect, parts.mask->padding);
    // Intersecting with the item's own clip lets masks nest. A turned mask clips to its upright
    // bounding box, and padding that leaves no window hides everything below.
    item.childClip = window.Empty()
                         ? Rect{}
                         : item.clip.Intersection(TransformedBounds(item.drawnToScreen, window));
  }
}

Node* Canvas::TargetAt(Vec2 point) {
  const std::vector<Item>& items = PlaceItems();
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (IsHit(*item, point)) return item->node;
  }
  return nullptr;
}

void Canvas::Draw(DrawList& list, const Affine&) {
  for (const Item& item : PlaceItems()) {
    Graphic* graphic = item.rectTr ? item.rectTr->GetParts().graphic : nullptr;
    // Items that are fully transparent cost nothing further.
    if (!graphic || item.tint.a * graphic->color.a <= 0) continue;
    const Rect reach = Inset(TransformedBounds(item.drawnToScreen, item.rect), -kOverhang);
    // `paintsAnywhere` exempts a graphic from this test, but not from the clip.
    if (!graphic->paintsAnywhere && !reach.Overlaps(item.clip)) continue;
    list.PushClip(item.clip);
    graphic->Draw({list, item.drawnToScreen, item.rect, item.tint});
    list.PopClip();
  }
}
