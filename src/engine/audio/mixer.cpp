/*
 * Mixes under one lock, which the orders take as well, so a change falls between two buffers and
 * never inside one. Mix clears the output, lets every decoded voice add itself, drops the finished
 * ones and limits the sum. A voice carries its own delay and position from one buffer to the next.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

void Mixer::Start(Voice voice) {
  const std::scoped_lock lock(mutex_);
  voices_.push_back(std::move(voice));
}

void Mixer::Change(const void* owner, Settings settings) {
  const std::scoped_lock lock(mutex_);
  for (Voice& voice : voices_) {
    if (voice.owner == owner) voice.settings = settings;
  }
}

void Mixer::Stop(const void* owner) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(voices_, [&](const Voice& voice) { return voice.owner == owner; });
}

void Mixer::SetPaused(bool paused) {
  const std::scoped_lock lock(mutex_);
  paused_ = paused;
}

void Mixer::SetSilent(bool silent) {
  const std::scoped_lock lock(mutex_);
  silent_ = silent;
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.f);
  const std::scoped_lock lock(mutex_);
  if (paused_) return;
  for (Voice& voice : voices_) {
    // Asks without waiting, since the sound device needs its buffer on time. A voice still being
    // decoded keeps its delay and position.
    const bool decoded =
        voice.samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (decoded) Add(voice, output);
  }
  // An emptied future marks a finished voice. It must go before the next call, as waiting on such
  // a future is undefined.
  std::erase_if(voices_, [](const Voice& voice) { return !voice.samples.valid(); });
  for (float& sample : output) sample = silent_ ? 0 : std::clamp(sample, -1.f, 1.f);
}

// A voice that reaches its end lets go of its samples.
void Mixer::Add(Voice& voice, std::span<float> output) {
  constexpr float kFullScale = 32768;
  constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
  const AudioSamples& samples = voice.samples.get();
  const std::size_t frames = samples.values.size() / samples.channels;
  const double length = static_cast<double>(frames) / samples.framesPerSecond;
  // An empty sound cannot loop: its length of 0 would make the remainder below NaN.
  const bool loop = voice.settings.loop && frames > 0;
  const float gain = voice.settings.gain / kFullScale;

  for (std::size_t at = 0; at + kChannels <= output.size(); at += kChannels) {
    if (voice.delay > 0) {
      voice.delay -= kFrameSeconds;
      continue;
    }
    if (voice.time >= length) {
      if (!loop) {
        // This may free what `samples` refers to, so nothing may be read after it.
        voice.samples = {};
        return;
      }
      voice.time = std::fmod(voice.time, length);
    }
    const double position = voice.time * samples.framesPerSecond;
    const std::size_t frame = std::min(static_cast<std::size_t>(position), frames - 1);
    // The frame to blend towards: past the last one it is the first for a loop, else the last
    // again. A sound at 22050 frames a second moves by half a frame each step at pitch 1, so every
    // second output is the mean of two neighbours.
    const std::size_t next = frame + 1 < frames ? frame + 1 : loop ? 0 : frame;
    const auto fraction = static_cast<float>(position - frame);
    for (int channel = 0; channel < kChannels; ++channel) {
      // A mono sound goes to both sides.
      const int source = std::min(channel, samples.channels - 1);
      const float before = samples.values[frame * samples.channels + source];
      const float after = samples.values[next * samples.channels + source];
      output[at + channel] += gain * std::lerp(before, after, fraction);
    }
    voice.time += kFrameSeconds * voice.settings.pitch;
  }
}
