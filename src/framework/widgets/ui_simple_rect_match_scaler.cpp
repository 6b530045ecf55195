/*
 * Fits a node to its parent by one uniform scale, worked out in Start from the sizes of both
 * rectangles. If a rectangle is missing, it logs the reason and leaves the scale alone.
 */
#include "framework/widgets/ui_simple_rect_match_scaler.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"

namespace Quillbark::UI {

void UISimpleRectMatchScaler::Start() {
  Node& node = GetNode();
  const auto fail = [&](std::string_view reason) {
    Log::Error("[UISimpleRectMatchScaler.Start] {} name: {}", reason, node.Name());
  };
  const Node* parent = node.Parent();
  // A node directly under a scene root counts as having no parent.
  if (parent == &Scenes::Root() || parent == &Scenes::PersistentRoot())
    return fail("부모를 찾을 수 없습니다.");
  const RectTransform* outer = RectTransform::Find(*parent);
  if (!outer) return fail("The parent has no rectangle.");
  const RectTransform* own = RectTransform::Find(node);
  if (!own) return fail("The node itself has no rectangle.");

  const Vec2 excess = own->Size() - outer->Size();
  // For 200 by 100 in 100 by 80 the excess is 100 and 20, so width decides and the scale is 0.5. A
  // tie goes to width.
  const bool byWidth =
      _matchMode == EMatchMode::Expand ? excess.x >= excess.y : _matchMode == EMatchMode::Width;
  const Axis axis = byWidth ? Axis::horizontal : Axis::vertical;
  const float length = Along(own->Size(), axis);
  // An empty side would divide by zero.
  if (length > 0) node.SetScale3D(Vec3(Along(outer->Size(), axis) / length));
}

}  // namespace Quillbark::UI
