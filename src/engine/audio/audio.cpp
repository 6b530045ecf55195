/*
 * Keeps the clips by path, a clock that stands still during a pause, and the SDL device whose
 * thread pulls sound out of the mixer. Without a mixer the clock still runs, which is how sounds
 * take their time unheard.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/base/clocks.h"
#include "engine/base/resources.h"

namespace {

/// About 23 ms.
constexpr int kBufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

Audio::Audio() = default;

Audio::~Audio() {
  // Closing the device ends the callbacks, so the mixer, destroyed after this body, is no longer
  // in use.
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice() {
  if (device_ != 0) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec format{};
  format.freq = Mixer::kFramesPerSecond;
  format.format = AUDIO_F32SYS;
  format.channels = Mixer::kChannels;
  format.samples = kBufferFrames;
  format.callback = FillBuffer;
  format.userdata = &StartMixing();
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ == 0) {
    // With no mixer left, sources go back to playing silently.
    mixer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

Mixer& Audio::StartMixing() {
  if (!mixer_) mixer_ = std::make_unique<Mixer>();
  mixer_->SetPaused(IsPaused());
  return *mixer_;
}

void Audio::SetPaused(bool paused) {
  if (paused == IsPaused()) return;
  if (paused) {
    pausedAt_ = RealTime::Now();
  } else {
    pausedSec_ += RealTime::Now() - *std::exchange(pausedAt_, std::nullopt);
  }
  if (mixer_) mixer_->SetPaused(paused);
}

// Paused at 10 and resumed at 14, it stays at 10 meanwhile and reads 11 at real second 15.
double Audio::Now() const { return pausedAt_.value_or(RealTime::Now()) - pausedSec_; }

// A file that gives no sound is kept too, with length 0, so it is opened only once.
AudioClip* Audio::FindClip(std::string_view path) {
  auto found = clips_.find(path);
  if (found == clips_.end()) {
    found = clips_.emplace(path, AudioClip(Resources::Root() / "assets" / path += ".ogg")).first;
  }
  return found->second.Length() > 0 ? &found->second : nullptr;
}
