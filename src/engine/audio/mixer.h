#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

/// Adds the playing sounds up into stereo. The game's thread gives the orders and the sound
/// device's thread calls Mix. Nothing flows back, so the game runs the same with no device.
class Mixer {
 public:
  static constexpr int kFramesPerSecond = 44100;
  static constexpr int kChannels = 2;

  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  struct Voice {
    /// Whom the voice belongs to; never followed.
    const void* owner = nullptr;
    std::shared_future<AudioSamples> samples;
    Settings settings;
    /// Seconds into the sound.
    double time = 0;
    double delay = 0;
  };

  void Start(Voice voice);
  void Change(const void* owner, Settings settings);
  void Stop(const void* owner);
  void SetPaused(bool paused);
  /// Unlike a pause, this lets the sounds run on.
  void SetSilent(bool silent);

  /// Fills `output` with the next frames, left then right.
  void Mix(std::span<float> output);

 private:
  static void Add(Voice& voice, std::span<float> output);

  std::mutex mutex_;
  std::vector<Voice> voices_;
  bool paused_ = false;
  bool silent_ = false;
};
