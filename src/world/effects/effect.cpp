/*
 * Shows effects and, for some kinds, hides them again when they are done. `InitEffect` gathers the
 * components that playing relies on, so it has to come first. The ending matters to the pool in
 * `EffectMgr`, which takes an inactive effect as free: `AnimEffect` hides after a wait and
 * `UIEffect` on arrival.
 */
#include "world/effects/effect.h"

#include "core/save/save_loader.h"
#include "core/sound/sound_mgr.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/tween.h"

namespace {

// The flight time is random between these, so icons launched together tend to land apart.
constexpr float kShortestFlightSec = 0.3f;
constexpr float kLongestFlightSec = 0.5f;

}  // namespace

void AnimEffect::InitEffect() {
  anims = GetNode().FindAllInChildren<Animator>();
  ActiveEffect(false);
}

void AnimEffect::PlayEffect() {
  ActiveEffect(true);
  for (Animator* anim : anims) anim->SetTrigger(trigger);
  // A replay starts the wait again. Otherwise the earlier routine would hide the effect in the
  // middle of the new play.
  hiding_.Stop();
  if (!isLoop) hiding_ = StartRoutine(HideWhenDone());
}

Routine AnimEffect::HideWhenDone() {
  co_await NextFrame();
  // The measured length is kept in `duration`, so later plays reuse it. With no animators and no
  // duration, the effect hides almost at once.
  if (duration <= 0 && !anims.empty()) duration = anims.front()->CurrentClipLength();
  co_await Seconds(duration);
  ActiveEffect(false);
}

void UIEffect::PlayEffect(Vec2 point, Action onEnd) {
  ActiveEffect(true);
  TweenMove(GetNode(), point, Random::Range(kShortestFlightSec, kLongestFlightSec))
      .SetEase(Ease::Linear)
      .OnComplete([this, onEnd] {
        // The effect is still active during the callback, so the pool cannot hand it out again
        // from within it.
        onEnd();
        StopEffect();
      });
}

void ParticleEffect::InitEffect() {
  particleSystems = GetNode().FindAllInChildren<ParticleSystem>();
}

void ParticleEffect::PlayEffect() {
  ActiveEffect(true);
  for (ParticleSystem* system : particleSystems) system->Play();
}

void ParticleEffect::PlayEffect(Vec2 point, Action) {
  GetNode().SetPosition(point);
  PlayEffect();
}

void SoundEffect::InitEffect() {
  audioSource = GetNode().FindInChildren<AudioSource>();
  if (!audioSource) audioSource = &GetNode().Add<AudioSource>();
  audioSource->playOnAwake = false;
  audioSource->SetLoop(isLoop);
  audioSource->SetClip(clip);
  audioSource->SetVolume(volume);
  audioSource->SetPitch(pitch);
}

void SoundEffect::PlayEffect() {
  if (!audioSource) return;
  // Read at each play, so a changed setting counts from the next sound on.
  audioSource->SetMuted(SaveLoader::Instance().GetBool(SoundMgr::MUTE_EFFECT));
  audioSource->Play();
}
