#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/ui_component.h"

class CanvasGroup;
class Image;

namespace Quillbark::UI {

/// One flying icon of a CurrencyEffector. Its place and size are its rectangle's.
class CurrencyParticle : public UiComponent {
 public:
  /// Parks it out of sight, free to be used.
  void Init();
  void Use() { _isUsed = true; }
  bool IsUsed() const { return _isUsed; }

  Sprite IconSprite() const;
  void SetIconSprite(const Sprite& sprite);
  float Alpha() const;
  void SetAlpha(float alpha);
  Vec3 LocalScale() const;
  void SetLocalScale(Vec3 scale);

  // Either may be missing.
  Handle<Image> image;
  Handle<CanvasGroup> canvasGroup;

 private:
  bool _isUsed = false;
};

}  // namespace Quillbark::UI
