/*
 * Ties a particle emitter to a node: showing may start it, updates step it on the chosen clock,
 * and hiding clears it.
 */
#include "engine/graphics/particle_system.h"

#include <utility>

#include "engine/base/clocks.h"
#include "engine/scene/node.h"

ParticleSystem::ParticleSystem(ParticleStyle style, SortingLayer layer, int order)
    : emitter(std::move(style), static_cast<unsigned>(Serial())) {
  SetSorting(layer, order);
}

void ParticleSystem::Draw(DrawList& list, const Affine& worldToScreen) {
  if (!drawnInWorld || !IsPlaying()) return;
  // Particles are kept in logical pixels about the node, so they are scaled to world units before
  // the node's own transform applies.
  const Affine toWorld = LocalToWorld(GetNode()) * Affine::Scaling(1 / kPixelsPerUnit);
  emitter.Draw(list, worldToScreen * toWorld, {1, 1, 1, 1});
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable && !IsPlaying()) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitter.Clear();
}

void ParticleSystem::Update() {
  if (!stepsItself || !IsPlaying()) return;
  emitter.Step(useUnscaledTime ? RealTime::Delta() : GameTime::Delta());
}
