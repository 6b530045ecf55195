#pragma once

#include <vector>

#include "engine/scene/component.h"

class Graphic;
class RectTransform;

namespace Quillbark::Game {

/// The game's boot: the logos, then a bar that goes on filling over the title scene.
class Loader : public Component {
 public:
  /// True once the bar is full and gone.
  static bool IsDone();

  std::vector<Graphic*> _logoImages;
  Node* _progressBar = nullptr;
  RectTransform* _progressBarRtf = nullptr;
  float _progressBarWidthMin = 15;
  float _progressBarWidthMax = 315;

 private:
  void Start() override;
  Routine Run();
  void EnableLogos(bool enabled);
  void SetLogoAlpha(float alpha);
  void SetProgress(float progress);
};

}  // namespace Quillbark::Game
