#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/named_enum.h"
#include "engine/scene/scene_singleton.h"

NAMED_ENUM(AudioRolloffMode, logarithmic, linear, custom);

/// The ear from which the distance of a placed sound is measured; without one, the world's origin.
class AudioListener : public SceneSingleton<AudioListener> {};

/// Plays one clip at a time. Hiding its node stops it.
class AudioSource : public Component {
 public:
  /// How the node's place is heard. Distance lowers the volume; a custom roll-off is heard as a
  /// linear one, and the Doppler level and the spread are kept for a back end that renders them.
  struct Spatial {
    /// From 0, the same everywhere, to 1, fully placed.
    float blend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;
    /// Degrees.
    float spread = 0;
  };

  /// From the beginning, after `delay` seconds. Does nothing without a clip, or when hidden.
  void Play(float delay = 0);
  void Stop();
  /// Also while muted, paused, or waiting for a delayed start.
  bool IsPlaying() const;

  /// Seconds into the clip; 0 when it is not playing.
  float Time() const;

  AudioClip* Clip() const { return clip_; }
  float Volume() const { return volume_; }
  float Pitch() const { return pitch_; }
  bool Loops() const { return loop_; }
  bool IsMuted() const { return muted_; }

  /// Another clip stops the one that plays.
  void SetClip(AudioClip* clip);
  void SetVolume(float volume);
  /// Also the speed: 2 is an octave up in half the time.
  void SetPitch(float pitch);
  void SetLoop(bool loop);
  void SetMuted(bool muted);

  bool playOnAwake = false;
  /// 0 is the most important. Our mixer never runs out of voices, so it does not ask.
  int priority = 128;
  /// Set it before playing.
  Spatial spatial;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  /// The clip was `time` seconds in at `audioTime`, which lies ahead during a delay.
  struct Mark {
    double audioTime;
    double time;
  };

  /// None when the clip is stopped or over.
  std::optional<double> ClipTime() const;
  /// Moves the mark to now, ahead of a change of speed or looping.
  void Settle();
  void StartVoice(AudioClip& clip, Mark mark);
  void StopClip();
  void UpdateVoices();
  float Gain() const;
  Routine FollowListener();

  AudioClip* clip_ = nullptr;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool muted_ = false;
  std::optional<Mark> mark_;
  RoutineHandle following_;
};
