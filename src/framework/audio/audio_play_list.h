#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Quillbark::Core::Audio {

/// Refers to one play of a clip. The default one, and one whose play is over, is harmless.
class AudioPlayInfo {
 public:
  AudioPlayInfo() = default;
  /// For the clip that the source holds now.
  AudioPlayInfo(AudioSource& source, float delay);

  AudioSource* Source() const { return _source.Get(); }
  /// Ends with the clip's own length, even where a low pitch makes it sound for longer.
  bool IsPlaying() const;
  void Stop() const;

 private:
  Handle<AudioSource> _source;
  AudioClip* _clip = nullptr;
  /// In game time.
  double _finishAt = 0;
};

/// What plays are filed under, so that they can be stopped together. The default is no key.
using AudioKey = std::variant<std::monostate, std::type_index, const Trackable*, int, std::string>;

/// The plays that may still be running, by key.
class AudioPlayList {
 public:
  void AddPlayDict(const AudioKey& key, const AudioPlayInfo& playInfo);
  /// Forgets the plays that are over.
  void UpdatePlayDict();
  void StopAudio_All();
  void StopAudio_TargetKey(const AudioKey& key);

 private:
  std::map<AudioKey, std::vector<AudioPlayInfo>> _dict;
};

}  // namespace Quillbark::Core::Audio
