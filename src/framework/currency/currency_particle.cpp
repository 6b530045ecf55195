/*
 * Shows one icon through optional parts: the accessors pass to the image, the canvas group or the
 * node, and a missing part turns reads into a default sprite or zero and writes into nothing.
 */
#include "framework/currency/currency_particle.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Quillbark::UI {
namespace {

constexpr Vec2 kParkingPlace{100000, 0};

}  // namespace

void CurrencyParticle::Init() {
  RectTr().SetAnchoredPosition(kParkingPlace);
  SetLocalScale(Vec3(1));
  SetAlpha(0);
  _isUsed = false;
}

Sprite CurrencyParticle::IconSprite() const { return image ? image->GetSprite() : Sprite(); }

void CurrencyParticle::SetIconSprite(const Sprite& sprite) {
  if (image) image->SetSprite(sprite);
}

// SetAlpha stores what it is given; only the reading is clamped, so 1.5 reads back as 1.
float CurrencyParticle::Alpha() const { return canvasGroup ? Clamp01(canvasGroup->alpha) : 0; }

void CurrencyParticle::SetAlpha(float alpha) {
  if (canvasGroup) canvasGroup->alpha = alpha;
}

Vec3 CurrencyParticle::LocalScale() const { return GetNode().Scale3D(); }

void CurrencyParticle::SetLocalScale(Vec3 scale) { GetNode().SetScale3D(scale); }

}  // namespace Quillbark::UI
