#include "progression/tutorial/overlays/highlight.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_queries.h"

namespace {

/// The fingertip stops short of the middle by this share of the height, so that a label stays
/// readable.
constexpr float kFingertipOffset = 0.25f;

}  // namespace

Node* TutorialTarget::Find() const {
  Node* node = find_ ? find_() : nullptr;
  return node && node->IsShown() ? node : nullptr;
}

void TutorialHighlight::Show(const TutorialTarget& target, Vec2 size, bool usePointer) {
  target_ = target.Find();
  offset_ = target.offset * Camera::Main()->PixelsPerUnit();
  fromAbove_ = target.pointFromAbove;
  size_ = size;
  pointerRectTr->SetActive(usePointer);
  Place();
}

void TutorialHighlight::SetShape(const Sprite& shape, float pixelPerUnit) {
  touchImg->SetSprite(shape).borderScale = pixelPerUnit > 0 ? 1 / pixelPerUnit : 1;
}

void TutorialHighlight::Place() {
  if (!target_) return;
  const Rect rect = ScreenRectOf(*target_);
  const Vec2 middle = rect.Center() + offset_;
  const Vec2 size = size_ == Vec2(0) ? rect.Size() : size_;
  if (touchImg) touchImg->RectTr().SetSize(size + 2 * margin).GetNode().SetPosition(middle);

  // Without a frame, only the fingertip says which of two neighbours is meant.
  const Vec2 aside{0, touchImg ? size.y * kFingertipOffset : 0};
  const bool fromAbove = fromAbove_ || (middle - aside).y < pointerLength;
  const bool fromLeft = middle.x > Screen::Size().x - pointerLength;
  pointerRectTr->SetPosition(fromAbove ? middle + aside : middle - aside)
      .SetScale({fromLeft ? -1 : 1, fromAbove ? -1 : 1});
}
