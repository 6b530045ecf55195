#pragma once

#include <functional>
#include <random>
#include <span>
#include <vector>

#include "engine/graphics/affine.h"
#include "engine/graphics/sprite.h"

class DrawList;

/// How particles are born and how they move. Lengths are logical pixels, in the world as in the UI;
/// angles are degrees anticlockwise from the right.
struct ParticleStyle {
  /// Each particle draws its own value from the range.
  struct Range {
    float low = 0;
    float high = low;
  };

  /// Each particle takes one of the sprites, and one of the colours if there are any.
  std::vector<Sprite> sprites{};
  std::vector<Color> colors{};
  /// Born at once on `Play`.
  int burst = 0;
  /// Born steadily after that, for `streamSec` or, when that is zero, until `Stop`.
  float perSecond = 0;
  float streamSec = 0;
  /// The size of the box about the origin in which they are born.
  Vec2 area{0, 0};
  Range lifeSec{1};
  Range speed{100, 200};
  Range direction{0, 360};
  Vec2 gravity{0, 0};
  /// How quickly the air slows them: at 1 they lose about two thirds of their speed each second.
  float drag = 0;
  /// The longer side of the sprite.
  Range size{48};
  /// Multiplies the size by the end of life.
  float endScale = 1;
  Range rotation{0};
  /// Degrees a second.
  Range spin{0};
  /// The last share of its life, over which a particle fades away.
  float fadeShare = 0.3f;
};

/// One live speck of an emitter.
struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age;
  float lifeSec;
  float size;
  float rotation;
  float spin;
  Color color;
  Sprite sprite;
};

/// The particles of one effect, as plain data that is stepped and drawn by whoever owns it.
class ParticleEmitter {
 public:
  static constexpr std::size_t kMaxParticles = 1000;

  explicit ParticleEmitter(ParticleStyle style = {}, unsigned seed = 1);

  /// Adds the burst and starts the stream; particles that are alive stay.
  void Play();
  /// Ends the stream, and lets the particles live out their lives.
  void Stop() { streaming_ = false; }
  void Clear();
  void Emit(int count);
  void Step(float seconds);

  /// Whether anything is alive or still to be born.
  bool IsAlive() const { return streaming_ || !particles_.empty(); }
  std::span<const Particle> Particles() const { return particles_; }
  void Draw(DrawList& list, const Affine& toScreen, Color tint) const;
  // How a particle looks at its present age.
  float CurrentSize(const Particle& particle) const;
  Color CurrentColor(const Particle& particle) const;

  ParticleStyle style;
  /// If set, it carries each newborn into the space that it is to live in.
  std::function<Affine()> birthPlace;

 private:
  float Pick(ParticleStyle::Range range);

  /// Not the game's random source: how an effect looks must never change what happens.
  std::mt19937 random_;
  std::vector<Particle> particles_;
  bool streaming_ = false;
  float streamedSec_ = 0;
  float owed_ = 0;
};
