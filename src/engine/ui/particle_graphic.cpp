/*
 * Hands a particle system's drawing to a canvas, which supplies the target list, the transform and
 * the tint.
 */
#include "engine/ui/particle_graphic.h"

#include "engine/graphics/particle_system.h"

ParticleGraphic::ParticleGraphic(ParticleSystem& system) : system_(system) {
  system.drawnInWorld = false;
  raycastTarget = false;
  paintsAnywhere = true;
}

void ParticleGraphic::Draw(const Paint& paint) {
  system_.emitter.Draw(paint.list, paint.toScreen, color * paint.tint);
}

ParticleSystem& AddUiParticles(Node& parent, std::string name, ParticleStyle style) {
  RectTransform& rect = AddRect(parent, std::move(name));
  auto& system = rect.Add<ParticleSystem>(std::move(style));
  // The graphic holds a plain reference, so the system must exist first.
  rect.Add<ParticleGraphic>(system);
  return system;
}
