#pragma once

#include "engine/scene/component.h"

/// Opens the window on its node with a little swell, each time it is shown.
class PanelOpenEffect : public Component {
 public:
  static constexpr float initScale = 0.9f;
  static constexpr float expansionScale = 1.02f;

 private:
  void OnEnable() override;
};
