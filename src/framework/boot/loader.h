#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

class Animator;
class CanvasGroup;
class Image;
class RectTransform;

namespace Quillbark::Core {

/// One maker's logo on the boot screen.
struct LogoInfo {
  /// Plays its clip "Logo" as the boot begins.
  Animator* _animator = nullptr;
  Image* _mainLogo = nullptr;
  std::vector<Image*> _subLogos;
};

/// The boot screen with the studio's logo alone.
struct LogoQuillbarkOnly {
  CanvasGroup* _canvasGroup = nullptr;
  LogoInfo _quillbark;
};

/// The boot screen with a partner's logo beside the studio's.
struct LogoWithPartner {
  CanvasGroup* _canvasGroup = nullptr;
  LogoInfo _quillbark;
  LogoInfo _partner;
};

/// A ready-made boot loader: the maker's logo, beside a partner's if the build has one, then a
/// gauge with a random message. This game has a loader of its own, in core/boot.
class Loader : public Component {
 public:
  /// The scene that follows the boot, whichever loader runs.
  static constexpr int NextSceneIdx = 1;

  static bool IsDone();

  /// Built at its full width.
  RectTransform* _loadingGauge = nullptr;
  Node* _bar = nullptr;
  Image* _loadingMessage = nullptr;
  std::vector<Sprite> _loadingMessageSprites;
  LogoQuillbarkOnly _logoQuillbarkOnly;
  LogoWithPartner _logoWithParnter;

 private:
  void Start() override;
  void ShowPartnerLogo();
  void ShowBar();
  Routine Load(CanvasGroup* layout, std::vector<Animator*> animators);
};

/// Shows a splash for a moment, fades it to black and goes on to the scene "Title".
class SplashMgr : public Component {
 public:
  Image* fadeImage = nullptr;

 private:
  void Awake() override { StartRoutine(Run()); }
  Routine Run();
};

}  // namespace Quillbark::Core
