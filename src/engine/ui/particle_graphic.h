#pragma once

#include "engine/ui/graphic.h"

class ParticleSystem;
struct ParticleStyle;

/// Draws a particle system as part of a canvas: in tree order, masked and faded like an image.
class ParticleGraphic final : public Graphic {
 public:
  explicit ParticleGraphic(ParticleSystem& system);

  void Draw(const Paint& paint) override;

 private:
  ParticleSystem& system_;
};

/// A new child rectangle that throws particles from its pivot. It takes no taps.
ParticleSystem& AddUiParticles(Node& parent, std::string name, ParticleStyle style);
