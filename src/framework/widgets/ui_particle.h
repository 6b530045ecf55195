#pragma once

#include <optional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/graphic.h"

namespace Quillbark::UI::Util {

/// Takes over the particle system on its node: steps it at the fixed rate and draws it in the
/// canvas. Beyond ParticleGraphic, it can flip through a sheet of frames and leave particles behind
/// as it moves. Its particles' rotation is clockwise. Set the fields before it wakes.
class UIParticle : public Graphic {
 public:
  /// What the particles move with, once born.
  enum class SimulationSpace { local, world, custom };

  /// Cuts the particles' picture into frames, counted row by row from its bottom left.
  struct TextureSheet {
    /// The frame to show at this share of a particle's life.
    int FrameAt(float life) const;
    /// A frame's part of the picture.
    Rect UvOf(int frame) const;

    int tilesAcross = 1;
    int tilesDown = 1;
    /// Plays this row alone.
    std::optional<int> singleRow;
    float cycleCount = 1;
    /// From life to progress through the frames, both from 0 to 1.
    std::optional<Curve> frameOverTime;
    /// Without a curve the progress is even, and ends here; zero counts as 1.
    float frameConstant = 0;
  };

  UIParticle();

  /// Null when the node has none.
  ParticleSystem* Particle() const { return particle_.Get(); }
  /// Starts again from nothing.
  void Replay();

  void Draw(const Paint& paint) override;

  /// Whether the systems below, but for other UIParticles', are stepped and replayed with it.
  bool withChildren = true;
  SimulationSpace simulationSpace = SimulationSpace::local;
  /// While it is missing, the custom space is the local one.
  Handle<Node> customSpace;
  std::optional<TextureSheet> textureSheet;

 private:
  void Awake() override;
  void Update() override;
  /// Its own and, if asked, the shown ones below.
  std::vector<ParticleSystem*> Systems() const;
  Affine SimulationToWorld() const;

  Handle<ParticleSystem> particle_;
  float unsteppedSec_ = 0;
};

}  // namespace Quillbark::UI::Util
