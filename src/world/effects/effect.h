#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;

NAMED_ENUM(EffectType, gold, crystal, none);

/// A small show that a screen or a character holds and plays. Call `InitEffect` once, first.
class Effect : public Component {
 public:
  virtual void InitEffect() {}
  virtual void PlayEffect() { ActiveEffect(true); }
  virtual void PlayEffect(Vec2 /*point*/, Action /*onEnd*/) { ActiveEffect(true); }
  virtual void ActiveEffect(bool active) { SetActive(active); }
  virtual bool IsUIEffect() const { return false; }
  virtual void StopEffect() { ActiveEffect(false); }

  /// Its key in the pool of `EffectMgr`.
  EffectType type = EffectType::none;
};

/// Fires a trigger on the animators below it, and hides when they are done unless it loops.
class AnimEffect : public Effect {
 public:
  using Effect::PlayEffect;
  void InitEffect() override;
  void PlayEffect() override;

  bool isLoop = false;
  std::string trigger = "active";
  /// Seconds. Zero: as long as the first animator's clip.
  float duration = 0;

 private:
  Routine HideWhenDone();

  std::vector<Animator*> anims;
  RoutineHandle hiding_;
};

/// A piece of UI that flies to a screen point.
class UIEffect : public Effect {
 public:
  using Effect::PlayEffect;
  void PlayEffect(Vec2 point, Action onEnd) override;
  bool IsUIEffect() const override { return true; }
};

/// The UI effect of a won ingredient.
class IngredientTakenEffect : public UIEffect {};

/// Plays the particle systems below it. It stays shown until it is stopped.
class ParticleEffect : public Effect {
 public:
  void InitEffect() override;
  void PlayEffect() override;
  /// Plays at that point, and never calls back.
  void PlayEffect(Vec2 point, Action) override;

 private:
  std::vector<ParticleSystem*> particleSystems;
};

/// Plays a clip on the audio source on or below it. It follows the effects switch of the settings.
class SoundEffect : public Effect {
 public:
  using Effect::PlayEffect;
  void InitEffect() override;
  void PlayEffect() override;

  AudioClip* clip = nullptr;
  bool isLoop = false;
  float volume = 1;
  float pitch = 1;

 private:
  AudioSource* audioSource = nullptr;
};
