/*
 * Runs the particle system of a node inside the canvas. Awake takes the system over and tells its
 * emitter where particles are born, Update steps it in fixed portions of time, and Draw paints one
 * quad for each living particle. Birth and drawing both go through SimulationToWorld, so a change
 * to that mapping moves the two together. Where the node has no particle system, these steps do
 * nothing.
 */
#include "framework/widgets/ui_particle.h"

#include "engine/base/clocks.h"
#include "engine/base/saturate.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/geometry.h"

namespace Quillbark::UI::Util {
namespace {

/// Carries one space's points into another, each given by its way to the world.
Affine Between(const Affine& from, const Affine& to) {
  // A point for which Untransformed gives no value becomes zero.
  const auto carry = [&](Vec2 point) { return Untransformed(to, point).value_or(Vec2(0)); };
  const Vec2 origin = carry(from.origin);
  // Adding the target's origin cancels its translation, so the axes are carried as directions.
  // With a target scaled by 2 at (10, 0), the axis (1, 0) goes in as (11, 0) and comes out as
  // (0.5, 0).
  return {carry(to.origin + from.xAxis), carry(to.origin + from.yAxis), origin};
}

}  // namespace

int UIParticle::TextureSheet::FrameAt(float life) const {
  // Without a curve the progress rises by 1 over the whole life and ends at the constant. From a
  // constant of 0.5 it starts at -0.5, which fract wraps to 0.5.
  const float progress = frameOverTime ? frameOverTime->Evaluate(life)
                                       : (frameConstant > 0 ? frameConstant : 1) - (1 - life);
  const float inCycle = glm::fract(progress * cycleCount);
  const int frameCount = SaturatingMul(tilesAcross, tilesDown);
  if (frameCount <= 0) return 0;
  const int first = SaturatingMul(tilesAcross, singleRow.value_or(0));
  const auto played = static_cast<float>(singleRow ? tilesAcross : frameCount);
  // On a sheet of 4 by 2 with singleRow 1, half a life gives 4 + 2 = 6. The remainder keeps a row
  // beyond the sheet within its frames.
  return SaturatingAdd(first, FloorToInt(inCycle * played)) % frameCount;
}

// Frame 6 of a 4 by 2 sheet is column 2 of row 1, so its corner is (0.5, 0.5) and its size (0.25,
// 0.5). A sheet without tiles shows the whole picture instead of dividing by zero.
Rect UIParticle::TextureSheet::UvOf(int frame) const {
  if (tilesAcross <= 0 || tilesDown <= 0) return {0, 0, 1, 1};
  const Vec2 size = 1.f / Vec2(tilesAcross, tilesDown);
  const Vec2 corner = Vec2(frame % tilesAcross, frame / tilesAcross) * size;
  return {corner.x, corner.y, size.x, size.y};
}

UIParticle::UIParticle() {
  raycastTarget = false;
  paintsAnywhere = true;
}

void UIParticle::Awake() {
  particle_ = GetNode().Get<ParticleSystem>();
  if (!particle_) return;
  particle_->drawnInWorld = false;
  for (ParticleSystem* system : Systems()) system->stepsItself = false;
  // The emitter may call this after the component is gone, hence the handle. The place is worked
  // out at each call, so particles in world space stay behind when the node moves.
  particle_->emitter.birthPlace = [self = Handle(this)] {
    return self ? Between(LocalToWorld(self->GetNode()), self->SimulationToWorld()) : Affine{};
  };
  // Whatever was born before now lies in the wrong space.
  if (particle_->IsPlaying()) Replay();
}

std::vector<ParticleSystem*> UIParticle::Systems() const {
  if (!particle_) return {};
  if (!withChildren) return {particle_.Get()};
  auto systems = GetNode().FindAllInChildren<ParticleSystem>();
  // Drops the systems that belong to another UIParticle further down, which would otherwise be
  // stepped by both.
  std::erase_if(systems, [this](const ParticleSystem* system) {
    return system->GetNode().FindInParents<UIParticle>() != this;
  });
  return systems;
}

Affine UIParticle::SimulationToWorld() const {
  if (simulationSpace == SimulationSpace::world) {
    // Gravity is in pixels, and only an overlay's world is measured in them.
    const Canvas* canvas = GetNode().FindInParents<Canvas>();
    const bool inPixels = !canvas || canvas->Kind() == CanvasKind::overlay;
    return Affine::Scaling(inPixels ? 1 : 1 / kPixelsPerUnit);
  }
  const bool custom = simulationSpace == SimulationSpace::custom && customSpace;
  return LocalToWorld(custom ? *customSpace : GetNode());
}

void UIParticle::Replay() {
  // Time left over from the previous run must not age the new particles.
  unsteppedSec_ = 0;
  for (ParticleSystem* system : Systems()) {
    system->emitter.Clear();
    system->Play();
  }
}

void UIParticle::Update() {
  if (!particle_) return;
  unsteppedSec_ += particle_->useUnscaledTime ? RealTime::Delta() : GameTime::Delta();
  const std::vector<ParticleSystem*> systems = Systems();
  // Whole steps are taken and the rest is kept: with a step of 0.02, a frame of 0.05 runs two
  // steps and leaves 0.01 for the next.
  for (; unsteppedSec_ >= GameTime::kFixedStep; unsteppedSec_ -= GameTime::kFixedStep) {
    for (ParticleSystem* system : systems) {
      // A system that appeared below after Awake still steps itself, and would run at double speed
      // if stepped here too.
      if (!system->stepsItself) system->emitter.Step(GameTime::kFixedStep);
    }
  }
}

void UIParticle::Draw(const Paint& paint) {
  if (!particle_) return;
  const ParticleEmitter& emitter = particle_->emitter;
  const Affine toLocal = Between(SimulationToWorld(), LocalToWorld(GetNode()));
  for (const ::Particle& each : emitter.Particles()) {
    const float life = Clamp01(each.age / each.lifeSec);
    const Rect uv =
        textureSheet ? textureSheet->UvOf(textureSheet->FrameAt(life)) : Rect{0, 0, 1, 1};
    const Vec2 shape = each.sprite.Resolve() ? each.sprite.Size() * uv.Size() : Vec2(1);
    // The longer side takes the particle's size: a picture of 100 by 50 at size 20 has half
    // extents of 10 and 5. A missing sprite counts as square.
    const Vec2 half = shape / std::max(shape.x, shape.y) * emitter.CurrentSize(each) / 2.f;
    const float angle = -glm::radians(each.rotation);
    const Affine quad{half * Vec2(std::cos(angle), std::sin(angle)),
                      half * Vec2(-std::sin(angle), std::cos(angle)), toLocal * each.position};
    paint.list.DrawPart(each.sprite, uv, paint.toScreen * quad, {-1, -1, 2, 2},
                        emitter.CurrentColor(each) * color * paint.tint);
  }
}

}  // namespace Quillbark::UI::Util
