#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace Quillbark::Core::Audio {

/// A cached clip, how often it was played, and the sources that were last seen playing it.
class ClipInfo {
 public:
  ClipInfo(std::string path, AudioClip* clip) : _path(std::move(path)), _clip(clip) {}

  const std::string& Path() const { return _path; }
  /// Null once finalized.
  AudioClip* Clip() const { return _clip; }
  /// The number of plays since it was cached.
  uint32_t Priority() const { return _priority; }

  /// Counts a play by this source.
  void Chain(AudioSource* source);
  void UpdateChain();
  /// Whether any source is playing it.
  bool HasValidChain();
  /// Unloads the clip's samples and lets go of it.
  void Finalized();

 private:
  std::string _path;
  AudioClip* _clip;
  uint32_t _priority = 0;
  std::optional<std::vector<Handle<AudioSource>>> _chain{std::in_place};
};

/// Clips by resource path. When a new one would fill it to `autoClearCondition`, the least played
/// idle ones make way until there are `autoClearTargetCount`.
class CacheAudio {
 public:
  CacheAudio(int autoClearCondition, int autoClearTargetCount);

  /// False, with a warning, when there is no such clip.
  bool Cache(std::string_view resourcePath, bool preloadData);
  std::shared_ptr<ClipInfo> GetClipInfo(std::string_view resourcePath, bool preloadData);
  bool IsCached(std::string_view resourcePath) const { return _dict.contains(resourcePath); }

  void ClearAudio_All();
  /// Never drops a clip that is playing, so more may remain.
  void ClearAudio_BasedOnPriority(int targetRemaingCount);

 private:
  std::map<std::string, std::shared_ptr<ClipInfo>, std::less<>> _dict;
  int _autoClearCondition;
  int _autoClearTargetCount;
};

}  // namespace Quillbark::Core::Audio
