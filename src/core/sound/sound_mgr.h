#pragma once

#include <string>
#include <vector>

#include "engine/base/named_enum.h"
#include "engine/base/record.h"
#include "engine/scene/scene_singleton.h"

class AudioSource;

NAMED_ENUM(SoundEffectName, click, pick_wealth, capture, expert_execute, show_up_rude, get_wealth,
           random_pick_employee, remove_rude, lv_up, get_ingredient, purchase, unlocked, steam,
           pick_ingredient, user_ad_ticket, none);

NAMED_ENUM(SoundBGMName, none, main, puzzle_helloween, puzzle_christmas);

/// How one effect or piece of music is played.
template <class Name>
struct SoundInfo {
  std::string audioClip;
  Name name{};
  float volume = 0.5f;
  float pitch = 1;
  RECORD_FIELDS(audioClip, name, volume, pitch);
};
using SoundEffectInfo = SoundInfo<SoundEffectName>;
using SoundBGMInfo = SoundInfo<SoundBGMName>;

/// What `SoundMgr` reads from "Setting/SoundSetting".
struct SoundSetting {
  std::vector<SoundEffectInfo> effects;
  std::vector<SoundBGMInfo> bgms;
  RECORD_FIELDS(effects, bgms);
};

/// Plays the game's effects on a small pool of sources, and its one music.
class SoundMgr : public SceneSingleton<SoundMgr> {
 public:
  static constexpr const char* MUTE_EFFECT = "tc_me";
  static constexpr const char* MUTE_BG = "tc_mb";
  static constexpr int audioEffectSourceCount = 5;

  /// The source it plays on, or null for a name without a sound.
  AudioSource* PlayEffect(SoundEffectName name);
  /// Leaves the music alone when it is the one that plays.
  void PlayBGM(SoundBGMName name);
  void MuteEffect(bool mute);
  void MuteBGM(bool mute);

  SoundSetting soundSetting;
  std::vector<AudioSource*> effectSources;
  AudioSource* bgmSource = nullptr;
  SoundBGMName curBGM = SoundBGMName::none;

 private:
  void OnAttach() override;
  void Start() override;
  AudioSource& PickEffectSource() const;
};

/// Short for the scene's `SoundMgr::PlayEffect`. Silent in a scene without one.
void PlaySound(SoundEffectName name);
inline void PlayClick() { PlaySound(SoundEffectName::click); }
