#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <vector>

/// A decoded sound: frames of one sample for each channel.
struct AudioSamples {
  int channels = 1;
  int framesPerSecond = 1;
  std::vector<int16_t> values;
};

/// A sound among the resources. Its length is known at once; its samples are decoded, off the main
/// thread, when it is first heard. Clips live as long as the runtime.
class AudioClip {
 public:
  /// The clip at a resource path such as "sound/click"; a missing one is a logged error, and null.
  static AudioClip* Load(std::string_view path);
  /// The same without the error.
  static AudioClip* Find(std::string_view path);

  /// A file that is no Ogg Vorbis sound gives a clip of length 0.
  explicit AudioClip(std::filesystem::path file);

  /// Seconds, at pitch 1.
  float Length() const { return length_; }

  void LoadAudioData();
  /// Frees the samples once nothing plays them; the next play decodes them again.
  void UnloadAudioData() { samples_ = {}; }
  bool IsAudioDataLoaded() const { return samples_.valid(); }
  std::shared_future<AudioSamples> Samples();

 private:
  std::filesystem::path file_;
  float length_ = 0;
  std::shared_future<AudioSamples> samples_;
};
