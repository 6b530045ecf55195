/*
 * Plays a clip by bookkeeping: a mark ties a place in the clip to a moment on the audio clock, and
 * whether and where it plays is worked out from that mark alone. The mixer, if there is one, gets
 * a voice under this source's address and is told of each change of gain, pitch or loop.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/scene/node.h"

namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8;

double Now() { return Audio::Instance().Now(); }
Mixer* GetMixer() { return Audio::Instance().GetMixer(); }

// With a minimum of 1, a distance of 4 gives 1 / 4 on the logarithmic curve. On the linear one,
// with a maximum of 500, a distance of 250.5 gives 249.5 / 499 = 0.5. A maximum at or below the
// minimum returns 1 early, so the last division is never by zero.
float Attenuation(const AudioSource::Spatial& spatial, float distance) {
  distance = std::min(distance, spatial.maxDistance);
  if (distance <= spatial.minDistance) return 1;
  if (spatial.rolloffMode == AudioRolloffMode::logarithmic) {
    return Clamp01(spatial.minDistance / distance);
  }
  return Clamp01((spatial.maxDistance - distance) / (spatial.maxDistance - spatial.minDistance));
}

}  // namespace

void AudioSource::Play(float delay) {
  StopClip();
  if (!clip_ || !IsShown()) return;
  mark_ = Mark{Now() + std::max(0.f, delay), 0};
  StartVoice(*clip_, *mark_);
}

void AudioSource::Stop() { StopClip(); }

bool AudioSource::IsPlaying() const { return ClipTime().has_value(); }

float AudioSource::Time() const { return static_cast<float>(ClipTime().value_or(0)); }

void AudioSource::SetClip(AudioClip* clip) {
  if (std::exchange(clip_, clip) != clip) StopClip();
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  UpdateVoices();
}

void AudioSource::SetPitch(float pitch) {
  Settle();
  pitch_ = std::min(std::max(kMinPitch, pitch), kMaxPitch);
  UpdateVoices();
}

void AudioSource::SetLoop(bool loop) {
  Settle();
  loop_ = loop;
  UpdateVoices();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  UpdateVoices();
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

std::optional<double> AudioSource::ClipTime() const {
  if (!mark_ || clip_->Length() <= 0) return std::nullopt;
  // Marked at second 3 when the clock read 10, at pitch 2 and clock 12, the clip is at 3 + 2 * 2 =
  // 7. If it is 5 long, it is over, or at 2 when looping. The inner maximum holds the time during
  // a delay.
  const double time = mark_->time + std::max(0.0, Now() - mark_->audioTime) * pitch_;
  if (loop_) return std::fmod(time, clip_->Length());
  return time < clip_->Length() ? std::optional(time) : std::nullopt;
}

void AudioSource::Settle() {
  if (const std::optional<double> time = ClipTime()) {
    // Without a new mark, 4 seconds played at pitch 1 would turn into 8 on a change to pitch 2.
    // The later of the two clock times is kept so that a pending delay survives.
    mark_ = Mark{std::max(mark_->audioTime, Now()), *time};
  } else {
    StopClip();
  }
}

void AudioSource::StartVoice(AudioClip& clip, Mark mark) {
  Mixer* mixer = GetMixer();
  if (!mixer) return;
  mixer->Start({this, clip.Samples(), {Gain(), pitch_, loop_}, mark.time, mark.audioTime - Now()});
  if (spatial.blend > 0 && !following_.IsRunning()) following_ = StartRoutine(FollowListener());
}

void AudioSource::StopClip() {
  mark_.reset();
  if (Mixer* mixer = GetMixer()) mixer->Stop(this);
}

void AudioSource::UpdateVoices() {
  if (Mixer* mixer = GetMixer()) mixer->Change(this, {Gain(), pitch_, loop_});
}

float AudioSource::Gain() const {
  if (muted_) return 0;
  if (spatial.blend <= 0) return volume_;
  const AudioListener* listener = AudioListener::Instance();
  const Vec3 ear = listener ? listener->GetNode().Position3D() : Vec3(0);
  const float attenuation = Attenuation(spatial, glm::distance(ear, GetNode().Position3D()));
  return volume_ * Lerp(1.f, attenuation, Clamp01(spatial.blend));
}

Routine AudioSource::FollowListener() {
  while (IsPlaying()) {
    // Waits for the frame's end so that the gain follows where the nodes were moved to in this
    // frame.
    co_await EndOfFrame();
    UpdateVoices();
  }
}
