/*
 * Ages, moves and draws a bounded list of particles held as plain values. `Step` carries on those
 * that are alive, erases the ones whose life is over, and only then lets a running stream add
 * newborns through `Emit`. `Draw` changes nothing: size and opacity are worked out afresh from the
 * age.
 */
#include "engine/graphics/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/draw_list.h"

namespace {

/// A particle grows to its size over this share of its life, rather than appearing from nowhere.
constexpr float kGrowShare = 0.08f;

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style, unsigned seed)
    : style(std::move(style)), random_(seed) {}

void ParticleEmitter::Play() {
  streaming_ = style.perSecond > 0;
  streamedSec_ = 0;
  owed_ = 0;
  Emit(style.burst);
}

void ParticleEmitter::Clear() {
  Stop();
  particles_.clear();
}

void ParticleEmitter::Emit(int count) {
  const auto oneOf = [this](const auto& choices, auto otherwise) {
    return choices.empty() ? otherwise : choices[random_() % choices.size()];
  };
  const Affine place = birthPlace ? birthPlace() : Affine{};
  // At the limit the rest of the count is dropped, not kept for later.
  for (int i = 0; i < count && particles_.size() < kMaxParticles; ++i) {
    const float angle = glm::radians(Pick(style.direction));
    particles_.push_back({
        .position = place * (style.area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})}),
        .velocity = place.Direction({std::cos(angle), std::sin(angle)}) * Pick(style.speed),
        .age = 0,
        .lifeSec = Pick(style.lifeSec),
        .size = Pick(style.size),
        .rotation = Pick(style.rotation),
        .spin = Pick(style.spin),
        .color = oneOf(style.colors, Color{1, 1, 1, 1}),
        .sprite = oneOf(style.sprites, Sprite()),
    });
  }
}

void ParticleEmitter::Step(float seconds) {
  // Exponential, so that the slowing does not depend on the step length: at a drag of 1, one
  // second keeps 0.37 of the speed, and so do two halves at 0.61 each.
  const float keptSpeed = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed + style.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifeSec; });

  if (!streaming_) return;
  // The last step counts only up to the end of the stream: at 0.9 of 1 second, a step of 0.25
  // gives 0.1 second of births.
  if (style.streamSec > 0 && streamedSec_ + seconds >= style.streamSec) {
    seconds = style.streamSec - streamedSec_;
    streaming_ = false;
  }
  streamedSec_ += seconds;
  // Fractions carry over: 30 a second at 1/60 second a step owes 0.5, so one is born about every
  // second step. The clamp also keeps the cast to int in range.
  owed_ = std::clamp(owed_ + style.perSecond * seconds, 0.f, float{kMaxParticles});
  const float born = std::floor(owed_);
  owed_ -= born;
  Emit(static_cast<int>(born));
}

void ParticleEmitter::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
  for (const Particle& particle : particles_) {
    const Vec2 picture = particle.sprite.Size();
    // A life of zero would be a divisor in `CurrentSize` and `CurrentColor`.
    if (picture.x <= 0 || particle.lifeSec <= 0) continue;
    const float scale = CurrentSize(particle) / std::max(picture.x, picture.y);
    list.Draw(particle.sprite,
              toScreen * Affine::Placement(particle.position, particle.rotation, Vec2(scale)),
              CurrentColor(particle) * tint);
  }
}

float ParticleEmitter::CurrentSize(const Particle& particle) const {
  const float life = Clamp01(particle.age / particle.lifeSec);
  return particle.size * std::lerp(1.f, style.endScale, life) * std::min(life / kGrowShare, 1.f);
}

Color ParticleEmitter::CurrentColor(const Particle& particle) const {
  const float life = Clamp01(particle.age / particle.lifeSec);
  // With a share of 0.3, a particle at 0.85 of its life has 0.15 / 0.3, half its opacity.
  const float opacity = style.fadeShare > 0 ? std::min((1 - life) / style.fadeShare, 1.f) : 1;
  return particle.color.WithAlpha(particle.color.a * opacity);
}

float ParticleEmitter::Pick(ParticleStyle::Range range) {
  return std::lerp(range.low, range.high, std::generate_canonical<float, 24>(random_));
}
