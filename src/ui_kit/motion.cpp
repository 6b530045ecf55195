/*
 * Animates nodes by posing them from the seconds since they were shown. A private component
 * restarts that clock on each enabling, hands it to a function and goes on each frame until the
 * function answers false. Most effects here just supply that function; the bump and the confetti
 * lean on the engine's animator and particles instead. The clock runs on real time.
 */
#include "ui_kit/motion.h"

#include <cmath>

#include "engine/base/clocks.h"
#include "engine/base/ease.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/particle_graphic.h"
#include "ui_kit/theme.h"

namespace kit {
namespace {

constexpr float kPopSec = 0.2f;
constexpr float kPopStartScale = 0.8f;
constexpr float kBreathSec = 1.2f;

/// Poses its node for the seconds since it was shown, until `pose` answers false.
class Motion : public Component {
 public:
  explicit Motion(std::function<bool(float seconds)> pose) : pose_(std::move(pose)) {}

 private:
  // Posing at zero straight away keeps the node from showing in the pose it was last left in.
  void OnEnable() override {
    seconds_ = 0;
    moving_ = pose_(seconds_);
  }
  void Update() override {
    if (moving_) moving_ = pose_(seconds_ += RealTime::Delta());
  }

  std::function<bool(float)> pose_;
  float seconds_ = 0;
  bool moving_ = false;
};

// A sine from -1 to 1: 0 at the start, 1 at 0.3 s, 0 at 0.6 s, -1 at 0.9 s.
float Breath(float seconds) { return std::sin(seconds / kBreathSec * 2 * kPi); }

}  // namespace

void PopIn(Node& node) {
  node.Add<Motion>([&node](float seconds) {
    // The scale is set before the test, so the first frame at or past 0.2 s still poses the node
    // and then ends the motion.
    node.SetScale(Lerp(kPopStartScale, 1.0f, ApplyEase(Ease::OutBack, seconds / kPopSec)));
    return seconds < kPopSec;
  });
}

void Pulse(Node& node, float amount) {
  node.Add<Motion>([&node, amount](float seconds) {
    // Overwrites the node's scale; an amount of 0.06 runs between 0.94 and 1.06.
    node.SetScale(1 + amount * Breath(seconds));
    return true;
  });
}

void Bob(Node& node, float distance) {
  // By differences, so that code may still move the node.
  node.Add<Motion>([&node, distance, lift = 0.0f](float seconds) mutable {
    // `lift` is the offset already applied, and only the change is added. When the node is shown
    // again the new lift is 0, so what was left of the old one comes off.
    const float before = std::exchange(lift, distance * Breath(seconds));
    node.SetLocalPosition(node.LocalPosition() + Vec2(0, lift - before));
    return true;
  });
}

void Spin(Node& node, float degreesPerSec) {
  node.Add<Motion>([&node, degreesPerSec](float seconds) {
    node.SetAngle(-degreesPerSec * seconds);
    return true;
  });
}

Animator& Bump(Node& node) {
  // As t goes from 0 to 1 the scale starts and ends at 1, with its peak at t = 0.5: 1 + 0.8 * 0.25
  // = 1.2.
  return node.Add<Animator>().AddMotion(
      "active", 0.18f, [&node](float t) { node.SetScale(1 + 0.8f * t * (1 - t)); });
}

ParticleSystem& Confetti(Node& parent) {
  ParticleSystem& confetti = AddUiParticles(parent, "Confetti",
                                            {.sprites = {"effects/confetti"},
                                             .colors = {kBerry, kButter, kMint, kSky, kLilac},
                                             .burst = 48,
                                             .area = {240, 120},
                                             .lifeSec = {1.3f, 2},
                                             .speed = {900, 2000},
                                             .direction = {30, 150},
                                             .gravity = {0, -1300},
                                             .drag = 2,
                                             .size = {34, 58},
                                             .rotation = {0, 360},
                                             .spin = {-360, 360}});
  confetti.playOnEnable = true;
  return confetti;
}

}  // namespace kit
