#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_singleton.h"
#include "framework/audio/audio_play_list.h"
#include "framework/audio/cache_audio.h"
#include "framework/audio/play_option_3d.h"

namespace Quillbark::Core::Audio {

/// The toolbox's sound service: the listener, one source for music and a fixed set for effects, on
/// an object that outlives scenes and is made on first use. A play that fails logs a warning and
/// gives an empty handle. The game's own sounds go through its SoundMgr instead.
class AudioManager : public SceneSingleton<AudioManager> {
 public:
  /// Does nothing when the manager exists.
  static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64,
                   int autoClearTargetCount = 32);
  static AudioManager& Instance();

  // Both switches are kept in the preferences.
  static bool IsMuteBGM();
  static void SetMuteBGM(bool mute);
  static bool IsMuteSFX();
  static void SetMuteSFX(bool mute);

  static bool CacheAudio(std::string_view resourcePath, bool preloadData);
  /// Stops every play, and unloads every cached clip.
  static void ClearAudio_All();
  static void ClearAudio_BasedOnPriority(int targetRemaingCount);

  static bool IsPlayingBGM();
  /// Unless forced, the clip that is already playing goes on with the new settings, and the handle
  /// is empty.
  static AudioPlayInfo PlayBGM(std::string_view resourcePath, float volume = 1, float pitch = 1,
                               bool loop = true, float delay = 0, bool force = false);
  static AudioPlayInfo PlayBGM(AudioClip* clip, float volume = 1, float pitch = 1, bool loop = true,
                               float delay = 0, bool force = false);
  /// Plays the clips in turn. The handle is the first one's.
  static AudioPlayInfo PlayBGMList(const std::vector<std::string>& resourcePath, float volume = 1,
                                   float pitch = 1, bool loop = true);
  /// Stops the music, list or not.
  static void StopBGMList();

  // An effect never cuts another off: when all sources are busy it is not played.
  static AudioPlayInfo PlaySFX(std::string_view resourcePath, float volume = 1, float pitch = 1,
                               bool loop = false, float delay = 0,
                               const PlayOption3D& option3D = PlayOption3D::Empty);
  static AudioPlayInfo PlaySFX(const AudioKey& key, std::string_view resourcePath, float volume = 1,
                               float pitch = 1, bool loop = false, float delay = 0,
                               const PlayOption3D& option3D = PlayOption3D::Empty);
  static AudioPlayInfo PlaySFX(AudioClip* clip, float volume = 1, float pitch = 1,
                               bool loop = false, float delay = 0,
                               const PlayOption3D& option3D = PlayOption3D::Empty);
  static AudioPlayInfo PlaySFX(const AudioKey& key, AudioClip* clip, float volume = 1,
                               float pitch = 1, bool loop = false, float delay = 0,
                               const PlayOption3D& option3D = PlayOption3D::Empty);

  static void StopAudio_All();
  /// Music and effects without a key are filed under `typeid(AudioManager)`.
  static void StopAudio_TargetKey(const AudioKey& key);
  static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

  static void SetListener_Position(Vec3 worldPosition);
  static void SetListener_AutoPositioning(Node* target);

  AudioManager(int autoClearCondition, int autoClearTargetCount)
      : _cachedAudio(autoClearCondition, autoClearTargetCount) {}

 private:
  void SetMute(bool isBGM, bool mute);
  /// The next idle effect source in turn.
  AudioSource* GetSource();
  AudioPlayInfo Register(const AudioKey& key, AudioSource& source, float delay);
  Routine CoroutineBGMList(std::vector<std::shared_ptr<ClipInfo>> clips, float volume, float pitch,
                           bool loop);
  Routine CoroutineListener_AutoPositioning(Handle<Node> target);

  Handle<AudioListener> _listener;
  Handle<AudioSource> _bgm;
  std::vector<Handle<AudioSource>> _sfxPool;
  Audio::CacheAudio _cachedAudio;
  AudioPlayList _playList;
  RoutineHandle _coBGMList;
  RoutineHandle _coListener;
  int _lastPlayedIndex = -1;
};

}  // namespace Quillbark::Core::Audio
