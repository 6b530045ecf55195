/*
 * Tracks plays on sources that are used again and again. A handle remembers its clip and end time,
 * so it can tell its own play from a later one and won't stop another clip. The list files handles
 * by key and drops finished ones as new plays arrive.
 */
#include "framework/audio/audio_play_list.h"

#include <limits>

#include "engine/base/clocks.h"

namespace Quillbark::Core::Audio {

AudioPlayInfo::AudioPlayInfo(AudioSource& source, float delay)
    : _source(source), _clip(source.Clip()) {
  if (!_clip) return;
  // At time 10, a clip of length 3 with delay 0.5 ends at 13.5; a looping one gets no real end.
  _finishAt = source.Loops() ? std::numeric_limits<float>::max()
                             : GameTime::Now() + _clip->Length() + delay;
}

bool AudioPlayInfo::IsPlaying() const {
  return _source && _clip && _source->Clip() == _clip && _source->IsPlaying() &&
         _finishAt >= GameTime::Now();
}

void AudioPlayInfo::Stop() const {
  if (!IsPlaying()) return;
  _source->Stop();
  _source->SetClip(nullptr);
}

void AudioPlayList::AddPlayDict(const AudioKey& key, const AudioPlayInfo& playInfo) {
  const bool known = _dict.contains(key);
  _dict[key].push_back(playInfo);
  if (known) UpdatePlayDict();
}

void AudioPlayList::UpdatePlayDict() {
  for (auto& [key, plays] : _dict) {
    std::erase_if(plays, [](const AudioPlayInfo& play) { return !play.IsPlaying(); });
  }
}

void AudioPlayList::StopAudio_All() {
  // Stopping a key clears its plays but keeps the entry, so the map can be walked meanwhile.
  for (const auto& [key, plays] : _dict) StopAudio_TargetKey(key);
}

void AudioPlayList::StopAudio_TargetKey(const AudioKey& key) {
  const auto found = _dict.find(key);
  if (found == _dict.end()) return;
  for (const AudioPlayInfo& play : found->second) play.Stop();
  found->second.clear();
}

}  // namespace Quillbark::Core::Audio
