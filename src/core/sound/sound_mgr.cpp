/*
 * Plays sounds by name: the name is looked up in the loaded settings, and the clip, pitch and
 * volume found there are put on an audio source. Effects share a fixed pool of sources, while
 * music has a looping source of its own. `OnAttach` loads the settings and makes the sources, so
 * it must run before a sound is played or muted.
 */
#include "core/sound/sound_mgr.h"

#include <algorithm>

#include "core/save/save_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "framework/core/settings_asset.h"

namespace {

constexpr const char* kSettingPath = "Setting/SoundSetting";

template <class Name>
const SoundInfo<Name>* FindSound(const std::vector<SoundInfo<Name>>& sounds, Name name) {
  // The first entry wins if a name is listed twice. The result points into the list.
  const auto found = std::ranges::find(sounds, name, &SoundInfo<Name>::name);
  return found == sounds.end() ? nullptr : &*found;
}

template <class Name>
void Play(AudioSource& source, const SoundInfo<Name>& sound) {
  source.SetClip(AudioClip::Load(sound.audioClip));
  source.SetPitch(sound.pitch);
  source.SetVolume(sound.volume);
  source.Play();
}

}  // namespace

void SoundMgr::OnAttach() {
  Quillbark::Core::LoadSettingsAsset(kSettingPath, soundSetting);
  for (int i = 0; i < audioEffectSourceCount; ++i) {
    effectSources.push_back(&GetNode().Add<AudioSource>());
  }
  bgmSource = &GetNode().Add<AudioSource>();
  bgmSource->SetLoop(true);
  // Muting acts on the sources and keeps no flag here, so they must exist first.
  MuteEffect(SaveLoader::Instance().GetBool(MUTE_EFFECT));
  MuteBGM(SaveLoader::Instance().GetBool(MUTE_BG));
}

void SoundMgr::Start() { PlayBGM(SoundBGMName::main); }

AudioSource* SoundMgr::PlayEffect(SoundEffectName name) {
  const SoundEffectInfo* effect = FindSound(soundSetting.effects, name);
  if (!effect) return nullptr;
  AudioSource& source = PickEffectSource();
  Play(source, *effect);
  return &source;
}

// Takes an idle source if there is one, or else cuts off the effect that has played the largest
// share of its clip: 0.8 s of 1 s goes before 5 s of 10 s. Looping sources are passed over, unless
// no other has made progress and the first source is taken.
AudioSource& SoundMgr::PickEffectSource() const {
  AudioSource* oldest = effectSources.front();
  float furthest = 0;
  for (AudioSource* source : effectSources) {
    if (!source->IsPlaying()) return *source;
    const float progress = source->Time() / source->Clip()->Length();
    if (!source->Loops() && progress > furthest) {
      oldest = source;
      furthest = progress;
    }
  }
  return *oldest;
}

void SoundMgr::PlayBGM(SoundBGMName name) {
  const SoundBGMInfo* music = FindSound(soundSetting.bgms, name);
  // A name without an entry leaves the music and `curBGM` as they are, so it does not stop what is
  // playing.
  if (name == curBGM || !music) return;
  curBGM = name;
  Play(*bgmSource, *music);
}

void SoundMgr::MuteEffect(bool mute) {
  for (AudioSource* source : effectSources) source->SetMuted(mute);
}

void SoundMgr::MuteBGM(bool mute) { bgmSource->SetMuted(mute); }

void PlaySound(SoundEffectName name) {
  if (SoundMgr* sounds = SoundMgr::Instance()) sounds->PlayEffect(name);
}
