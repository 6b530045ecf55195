#pragma once

#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/renderer.h"

/// Sprites thrown from a node, which they follow as it moves. It runs on game time, and
/// is cleared by hiding. In a canvas, make it with `AddUiParticles`.
///
///     node.Add<ParticleSystem>(ParticleStyle{.sprites = {"effects/heart"}, .burst = 8}).Play();
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleStyle style = {}, SortingLayer layer = SortingLayer::drops,
                          int order = 0);

  /// Adds the burst and starts the stream. While hidden, it waits to be shown.
  void Play() { emitter.Play(); }
  /// Ends the stream, and lets the particles live out their lives.
  void Stop() { emitter.Stop(); }
  bool IsPlaying() const { return emitter.IsAlive(); }

  void Draw(DrawList& list, const Affine& worldToScreen) override;

  ParticleEmitter emitter;
  bool playOnEnable = false;
  /// False when something else draws the emitter.
  bool drawnInWorld = true;
  /// False when something else steps it.
  bool stepsItself = true;
  bool useUnscaledTime = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;
};
