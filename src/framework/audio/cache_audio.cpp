/*
 * Keeps clips by resource path and drops the least played idle ones when it grows too full. A
 * lookup goes through Cache, which finds or adds the entry; Chain then counts each play and
 * remembers its source, and a later clean-up goes by both.
 */
#include "framework/audio/cache_audio.h"

#include <algorithm>

#include "engine/base/log.h"

namespace Quillbark::Core::Audio {
namespace {

constexpr int kMinAutoClearCondition = 16;
constexpr int kMinAutoClearTargetCount = 8;

}  // namespace

// Prunes before adding, so the new source is first tested at the next update. If it is not playing
// this clip by then it is dropped, though the play stays counted.
void ClipInfo::Chain(AudioSource* source) {
  if (!source) return Log::Warning("[ClipInfo - Chain] AudioSource is null !");
  if (!_chain) return Log::Warning("[ClipInfo - Chain] Linked is null !");
  UpdateChain();
  _chain->emplace_back(source);
  ++_priority;
}

void ClipInfo::UpdateChain() {
  if (!_chain) return;
  std::erase_if(*_chain, [this](const Handle<AudioSource>& source) {
    return !source || !source->IsPlaying() || source->Clip() != _clip;
  });
}

bool ClipInfo::HasValidChain() {
  UpdateChain();
  return _chain && !_chain->empty();
}

// Holders of the shared pointer then see a null clip, and with the chain reset a later Chain only
// warns.
void ClipInfo::Finalized() {
  if (_clip) _clip->UnloadAudioData();
  _clip = nullptr;
  _priority = 0;
  _chain.reset();
}

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(kMinAutoClearCondition, autoClearCondition)),
      _autoClearTargetCount(std::max(kMinAutoClearTargetCount, autoClearTargetCount)) {}

bool CacheAudio::Cache(std::string_view resourcePath, bool preloadData) {
  const auto cached = _dict.find(resourcePath);
  AudioClip* clip = cached != _dict.end() ? cached->second->Clip() : AudioClip::Find(resourcePath);
  // Also for a clip already cached, which may have been added without its data.
  if (clip && preloadData) clip->LoadAudioData();
  if (cached != _dict.end()) return true;
  if (!clip) {
    Log::Warning("[CacheAudio - OnPreloadAudio] Clip({}) is null !", resourcePath);
    return false;
  }
  // Leaves room for the newcomer: with 16 and 8, the sixteenth clip finds 15, trims them to 7 if
  // enough are idle, and makes 8.
  if (std::ssize(_dict) >= _autoClearCondition - 1) {
    ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
  }
  _dict.emplace(resourcePath, std::make_shared<ClipInfo>(std::string(resourcePath), clip));
  return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(std::string_view resourcePath, bool preloadData) {
  if (Cache(resourcePath, preloadData)) return _dict.find(resourcePath)->second;
  Log::Warning("[CacheAudio - GetClipInfo] Clip({}) is null !", resourcePath);
  return nullptr;
}

void CacheAudio::ClearAudio_All() {
  for (const auto& [path, info] : _dict) info->Finalized();
  _dict.clear();
}

void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount) {
  std::vector<std::shared_ptr<ClipInfo>> idle;
  for (const auto& [path, info] : _dict) {
    if (!info->HasValidChain()) idle.push_back(info);
  }
  // Equal counts go in path order. `idle` shares ownership, so the path outlives the entry it
  // erases.
  std::ranges::stable_sort(idle, {}, &ClipInfo::Priority);
  for (const auto& info : idle) {
    if (std::ssize(_dict) <= targetRemaingCount) return;
    _dict.erase(info->Path());
  }
}

}  // namespace Quillbark::Core::Audio
