/*
 * Plays music on one source and effects on a fixed pool, on nodes under the persistent root.
 * Static methods reach a shared instance, which is built with default sizes on first use. A play
 * by path gets its clip from the cache and passes it to the overload taking a clip, which picks a
 * source, starts it through Begin and files the handle in the play list through Register, where a
 * later stop finds it. Music lists and the listener's following run as coroutines, each held in a
 * handle that is stopped before a new one starts.
 */
#include "framework/audio/audio_manager.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"

namespace Quillbark::Core::Audio {
namespace {

using platform::Preferences;

constexpr std::string_view kMuteBgmKey = "IsMuteBGM";
constexpr std::string_view kMuteSfxKey = "IsMuteSFX";
constexpr int kBgmPriority = 200;

void Tune(AudioSource& source, float volume, float pitch, bool loop) {
  source.SetVolume(volume);
  source.SetPitch(pitch);
  source.SetLoop(loop);
}

void Begin(AudioSource& source, AudioClip& clip, float volume, float pitch, bool loop,
           float delay) {
  Tune(source, volume, pitch, loop);
  source.SetClip(&clip);
  source.Play(delay);
}

}  // namespace

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
  // Asks the base's Instance, because the class's own calls Init and would recurse. Since using
  // that one builds the manager with the defaults, other sizes take effect just when Init is
  // called before it.
  if (SceneSingleton::Instance()) return;
  Node& root = Scenes::PersistentRoot().AddChild("AudioManager");
  auto& manager = root.Add<AudioManager>(autoClearCondition, autoClearTargetCount);
  manager._listener = root.AddChild("Listener").Add<AudioListener>();
  manager._bgm = root.AddChild("BGM").Add<AudioSource>();
  manager._bgm->priority = kBgmPriority;
  Node& pool = root.AddChild("SFXPool");
  for (int i = 0; i < sfxPoolingCount; ++i) {
    manager._sfxPool.emplace_back(pool.AddChild(fmt::format("SFX_{:02}", i)).Add<AudioSource>());
  }
  manager.SetMute(/*isBGM=*/true, IsMuteBGM());
  manager.SetMute(/*isBGM=*/false, IsMuteSFX());
}

AudioManager& AudioManager::Instance() {
  Init();
  return *SceneSingleton::Instance();
}

bool AudioManager::IsMuteBGM() { return Preferences::Instance().GetInt(kMuteBgmKey) == 1; }

void AudioManager::SetMuteBGM(bool mute) {
  Preferences::Instance().SetInt(kMuteBgmKey, mute ? 1 : 0);
  Instance().SetMute(/*isBGM=*/true, mute);
}

bool AudioManager::IsMuteSFX() { return Preferences::Instance().GetInt(kMuteSfxKey) == 1; }

void AudioManager::SetMuteSFX(bool mute) {
  Preferences::Instance().SetInt(kMuteSfxKey, mute ? 1 : 0);
  Instance().SetMute(/*isBGM=*/false, mute);
}

void AudioManager::SetMute(bool isBGM, bool mute) {
  for (const Handle<AudioSource>& source : isBGM ? std::vector{_bgm} : _sfxPool) {
    if (source) source->SetMuted(mute);
  }
}

bool AudioManager::CacheAudio(std::string_view resourcePath, bool preloadData) {
  return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
  // Stops first, so running plays let go of their clips before the cache unloads them.
  StopAudio_All();
  Instance()._cachedAudio.ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
  Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

bool AudioManager::IsPlayingBGM() {
  const AudioSource* bgm = Instance()._bgm.Get();
  return bgm && bgm->IsPlaying();
}

AudioPlayInfo AudioManager::PlayBGM(std::string_view resourcePath, float volume, float pitch,
                                    bool loop, float delay, bool force) {
  const auto info = Instance()._cachedAudio.GetClipInfo(resourcePath, /*preloadData=*/false);
  // An unknown path passes a null clip on, which stops the current music rather than leaving it
  // running.
  const AudioPlayInfo play =
      PlayBGM(info ? info->Clip() : nullptr, volume, pitch, loop, delay, force);
  if (play.Source()) info->Chain(play.Source());
  return play;
}

AudioPlayInfo AudioManager::PlayBGM(AudioClip* clip, float volume, float pitch, bool loop,
                                    float delay, bool force) {
  AudioManager& self = Instance();
  // Without this the list's coroutine would start its next clip once the source fell idle.
  self._coBGMList.Stop();
  AudioSource* bgm = self._bgm.Get();
  if (!bgm) return {};
  // Asking again for the playing clip applies volume, pitch and loop without a restart; the delay
  // is ignored and no new handle is filed.
  if (!force && bgm->IsPlaying() && bgm->Clip() == clip) {
    Tune(*bgm, volume, pitch, loop);
    return {};
  }
  bgm->Stop();
  if (!clip) return {};
  Begin(*bgm, *clip, volume, pitch, loop, delay);
  return self.Register({}, *bgm, delay);
}

AudioPlayInfo AudioManager::PlayBGMList(const std::vector<std::string>& resourcePath, float volume,
                                        float pitch, bool loop) {
  AudioManager& self = Instance();
  self._coBGMList.Stop();
  std::vector<std::shared_ptr<ClipInfo>> clips;
  for (const std::string& path : resourcePath) {
    if (path.empty()) continue;
    if (auto info = self._cachedAudio.GetClipInfo(path, /*preloadData=*/false)) {
      clips.push_back(std::move(info));
    }
  }
  self._coBGMList = self.StartRoutine(self.CoroutineBGMList(std::move(clips), volume, pitch, loop));
  // Register reads the clip from the source, so this comes after the routine has been started.
  return self._bgm ? self.Register({}, *self._bgm, 0) : AudioPlayInfo();
}

Routine AudioManager::CoroutineBGMList(std::vector<std::shared_ptr<ClipInfo>> clips, float volume,
                                       float pitch, bool loop) {
  size_t index = 0;
  size_t misses = 0;
  while (index < clips.size()) {
    AudioClip* clip = clips[index++]->Clip();
    if (loop && index == clips.size()) index = misses = 0;
    if (!clip || !_bgm) {
      // Ends the routine when no clip can play, since a miss never reaches co_await and a looping
      // list would spin forever. With three null clips and loop on, misses goes 1, 2, is reset at
      // the wrap and then goes 1, 2, 3, which breaks.
      if (++misses >= clips.size()) break;
      continue;
    }
    // The source must not loop, or the wait below would not end by itself.
    Begin(*_bgm, *clip, volume, pitch, /*loop=*/false, /*delay=*/0);
    while (_bgm && _bgm->IsPlaying()) co_await NextFrame();
    // Yields at least once per clip, even if the source never reports playing.
    co_await NextFrame();
  }
}

void AudioManager::StopBGMList() {
  AudioManager& self = Instance();
  self._coBGMList.Stop();
  if (self._bgm) self._bgm->Stop();
}

AudioPlayInfo AudioManager::PlaySFX(std::string_view resourcePath, float volume, float pitch,
                                    bool loop, float delay, const PlayOption3D& option3D) {
  return PlaySFX(AudioKey(), resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const AudioKey& key, std::string_view resourcePath,
                                    float volume, float pitch, bool loop, float delay,
                                    const PlayOption3D& option3D) {
  const auto info = Instance()._cachedAudio.GetClipInfo(resourcePath, /*preloadData=*/false);
  if (!info) return {};
  const AudioPlayInfo play = PlaySFX(key, info->Clip(), volume, pitch, loop, delay, option3D);
  if (play.Source()) info->Chain(play.Source());
  return play;
}

AudioPlayInfo AudioManager::PlaySFX(AudioClip* clip, float volume, float pitch, bool loop,
                                    float delay, const PlayOption3D& option3D) {
  return PlaySFX(AudioKey(), clip, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const AudioKey& key, AudioClip* clip, float volume, float pitch,
                                    bool loop, float delay, const PlayOption3D& option3D) {
  AudioManager& self = Instance();
  // A null clip takes no source, so it neither moves the turn nor logs a shortage.
  AudioSource* source = clip ? self.GetSource() : nullptr;
  if (!source) return {};
  // Sources are reused, so a plain effect gets the default options too instead of keeping those of
  // an earlier play.
  const bool plain = option3D == PlayOption3D::Empty;
  (plain ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyOption(source);
  Begin(*source, *clip, volume, pitch, loop, delay);
  return self.Register(key, *source, delay);
}

AudioSource* AudioManager::GetSource() {
  const int count = static_cast<int>(_sfxPool.size());
  for (int step = 1; step <= count; ++step) {
    // Starts after the last source handed out: with 4 sources and last index 2 it tries 3, 0, 1,
    // 2. The initial -1 makes the first try 0.
    const int index = (_lastPlayedIndex + step) % count;
    AudioSource* source = _sfxPool[index].Get();
    if (!source || source->IsPlaying()) continue;
    _lastPlayedIndex = index;
    return source;
  }
  Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
  return nullptr;
}

AudioPlayInfo AudioManager::Register(const AudioKey& key, AudioSource& source, float delay) {
  // The handle takes clip and looping from the source, so call this after Begin.
  const AudioPlayInfo play(source, delay);
  _playList.AddPlayDict(key == AudioKey() ? std::type_index(typeid(AudioManager)) : key, play);
  return play;
}

void AudioManager::StopAudio_All() { Instance()._playList.StopAudio_All(); }

void AudioManager::StopAudio_TargetKey(const AudioKey& key) {
  Instance()._playList.StopAudio_TargetKey(key);
}

void AudioManager::SetListener_Position(Vec3 worldPosition) {
  if (AudioListener* listener = Instance()._listener.Get()) {
    listener->GetNode().SetPosition3D(worldPosition);
  }
}

void AudioManager::SetListener_AutoPositioning(Node* target) {
  AudioManager& self = Instance();
  // One follower at a time, or two would move the listener in the same frame.
  self._coListener.Stop();
  self._coListener = self.StartRoutine(self.CoroutineListener_AutoPositioning(target));
}

Routine AudioManager::CoroutineListener_AutoPositioning(Handle<Node> target) {
  if (!_listener || !target) {
    Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] {} is null !",
                 _listener ? "Target" : "Listener");
  }
  // Ends by itself when the target or the listener is gone, leaving a remaining listener where it
  // last was.
  while (_listener && target) {
    _listener->GetNode().SetPosition3D(target->Position3D());
    co_await NextFrame();
  }
}

}  // namespace Quillbark::Core::Audio
