#pragma once

#include "core/sound/sound_mgr.h"
#include "engine/scene/component.h"

/// Starts its music whenever its node is shown.
class BGMSoundPlayer : public Component {
 public:
  explicit BGMSoundPlayer(SoundBGMName music) : bgmSoundType(music) {}

  SoundBGMName bgmSoundType;

 private:
  void OnEnable() override {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayBGM(bgmSoundType);
  }
};
