#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

/// Cycles the sprite on or below its node through some frames, from the first, while it is shown.
class SpriteChanger : public Component {
 public:
  SpriteChanger(std::vector<Sprite> sprites, float spd) : sprites(std::move(sprites)), spd(spd) {}

  std::vector<Sprite> sprites;
  /// Seconds for each frame.
  float spd;

 private:
  void OnEnable() override;
};
