#include "framework/util/ui_behaviour_extensions.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"

namespace Quillbark::Util::UIBehaviourExtensions {
namespace {

/// By UVType.
constexpr Rect kUvRects[] = {{0, 0, 1, 1}, {1, 0, -1, 1}, {0, 1, 1, -1}, {1, 1, -1, -1}};

struct Fill {
  Vec2 pivot;
  bool hidesX = true;
  bool hidesY = true;
};

/// By FillOrigin.
const Fill kFills[] = {
    {.pivot = Anchor::left, .hidesY = false},
    {.pivot = Anchor::top, .hidesX = false},
    {.pivot = Anchor::right, .hidesY = false},
    {.pivot = Anchor::bottom, .hidesX = false},
    {.pivot = Anchor::center, .hidesY = false},
    {.pivot = Anchor::center, .hidesX = false},
    {Anchor::center},
    {Anchor::topLeft},
    {Anchor::left},
    {Anchor::bottomLeft},
    {Anchor::top},
    {Anchor::bottom},
    {Anchor::topRight},
    {Anchor::right},
    {Anchor::bottomRight},
};
static_assert(std::size(kFills) == static_cast<size_t>(FillOrigin::RightBottom) + 1);

Vec2 NativeSize(const RawImage& image) {
  const Vec2 size = image.texture.Size() * image.uvRect.Size();
  return {std::nearbyint(size.x), std::nearbyint(size.y)};
}

Vec2 Covering(Vec2 min, Vec2 native) {
  min = glm::max(min, 0.f);
  if (native.x <= 0 || native.y <= 0) return min;
  return native * std::max({1.f, min.x / native.x, min.y / native.y});
}

Vec2 FittingIn(Vec2 max, Vec2 native) {
  if (std::min({max.x, max.y, native.x, native.y}) <= 0) return {0, 0};
  return native * std::min({1.f, max.x / native.x, max.y / native.y});
}

void SetFixedSize(Graphic& graphic, Vec2 size) {
  RectTransform& rect = graphic.RectTr();
  rect.SetAnchors(rect.AnchorMin(), rect.AnchorMin()).SetSizeDelta(size);
}

void SetSizeDelta(Graphic& graphic, Vec2 size, bool horizontal, bool vertical) {
  const Vec2 kept = graphic.RectTr().SizeDelta();
  graphic.RectTr().SetSizeDelta({horizontal ? size.x : kept.x, vertical ? size.y : kept.y});
}

}  // namespace

void ClearAsset(Image* image) {
  if (image) image->SetSprite({});
}

void ClearAsset(RawImage* image) {
  if (image) image->texture = {};
}

void SetNativeOrMinSize(Image& image, Vec2 size) {
  if (image.GetSprite()) SetFixedSize(image, Covering(size, image.GetSprite().Size()));
}

void SetNativeOrMinSize(RawImage& image, Vec2 size) {
  if (image.texture) SetFixedSize(image, Covering(size, NativeSize(image)));
}

void SetNativeOrMaxSize(Image& image, Vec2 size) {
  if (image.GetSprite()) SetFixedSize(image, FittingIn(size, image.GetSprite().Size()));
}

void SetNativeOrMaxSize(RawImage& image, Vec2 size) {
  if (image.texture) SetFixedSize(image, FittingIn(size, NativeSize(image)));
}

void SetMinSize(Graphic& graphic, bool horizontal, bool vertical) {
  SetSizeDelta(graphic, {0, 0}, horizontal, vertical);
}

void SetPreferredSize(Graphic& graphic, bool horizontal, bool vertical) {
  const float maxWidth = horizontal ? 0 : graphic.RectTr().Size().x;
  SetSizeDelta(graphic, graphic.PreferredSize(maxWidth), horizontal, vertical);
}

void SetFlexibleSize(Graphic& graphic, bool horizontal, bool vertical) {
  const auto* element = graphic.GetNode().Get<LayoutElement>();
  SetSizeDelta(graphic, Vec2(element ? element->Weight() : 0), horizontal, vertical);
}

void SetUV(RawImage& image, UVType type) {
  if (const auto row = static_cast<size_t>(type); row < std::size(kUvRects))
    image.uvRect = kUvRects[row];
}

void SetFill(Mask& mask, FillOrigin origin, float ratio) {
  const auto row = static_cast<size_t>(origin);
  if (row >= std::size(kFills)) return;
  const Fill& fill = kFills[row];
  SetPadding(mask, fill.pivot, {fill.hidesX ? ratio : 1, fill.hidesY ? ratio : 1});
}

void SetPadding(Mask& mask, Vec2 pivot, Vec2 ratio) {
  const Vec2 hidden = mask.RectTr().Size() * (1.f - glm::clamp(ratio, 0.f, 1.f));
  const Vec2 bottomLeft = hidden * glm::clamp(pivot, 0.f, 1.f);
  const Vec2 topRight = hidden - bottomLeft;
  mask.padding = {bottomLeft.x, topRight.y, topRight.x, bottomLeft.y};
}

}  // namespace Quillbark::Util::UIBehaviourExtensions
