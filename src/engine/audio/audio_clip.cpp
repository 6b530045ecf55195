/*
 * Reads Ogg Vorbis files in two stages. Constructing a clip opens the file just for its length;
 * the samples are decoded by a task on another thread, and whoever plays the clip shares its
 * future.
 */
#include "engine/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>

#include "engine/audio/audio.h"
#include "engine/base/log.h"

namespace {

AudioSamples Decode(const std::filesystem::path& path) {
  AudioSamples samples;
  OggVorbis_File file;
  // On failure the defaults remain: one channel, rate 1 and no values. The mixer can divide by
  // them and gets a length of 0.
  if (ov_fopen(path.c_str(), &file) != 0) return samples;
  samples.channels = ov_info(&file, -1)->channels;
  samples.framesPerSecond = static_cast<int>(ov_info(&file, -1)->rate);

  constexpr int kBigEndian = std::endian::native == std::endian::big;
  constexpr int kSigned = 1;
  std::array<int16_t, 4096> block;
  long bytes = 0;
  // The result counts bytes, not samples. Zero is the end and a negative number an error; both end
  // the loop and keep what was decoded.
  while ((bytes = ov_read(&file, reinterpret_cast<char*>(block.data()), sizeof block, kBigEndian,
                          sizeof(int16_t), kSigned, nullptr)) > 0) {
    samples.values.insert(samples.values.end(), block.begin(),
                          block.begin() + bytes / sizeof(int16_t));
  }
  ov_clear(&file);
  return samples;
}

}  // namespace

AudioClip* AudioClip::Load(std::string_view path) {
  AudioClip* clip = Find(path);
  if (!clip) Log::Error("Missing or unreadable sound: {}", path);
  return clip;
}

AudioClip* AudioClip::Find(std::string_view path) { return Audio::Instance().FindClip(path); }

AudioClip::AudioClip(std::filesystem::path file) : file_(std::move(file)) {
  OggVorbis_File vorbis;
  if (ov_fopen(file_.c_str(), &vorbis) != 0) return;
  length_ = std::max(0.f, static_cast<float>(ov_time_total(&vorbis, -1)));
  ov_clear(&vorbis);
}

void AudioClip::LoadAudioData() {
  // A valid future means that decoding has begun, not that it is done, so repeated calls share one
  // task.
  if (!samples_.valid()) samples_ = std::async(std::launch::async, Decode, file_);
}

std::shared_future<AudioSamples> AudioClip::Samples() {
  LoadAudioData();
  return samples_;
}
