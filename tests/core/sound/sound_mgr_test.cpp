/*
 * Checks how sound effects share a limited set of sources and when background music starts over.
 * Both tests let the game run first, so that sounds have a playing time to compare.
 */
#include "core/sound/sound_mgr.h"

#include "engine/audio/audio_source.h"
#include "support/game_test.h"

namespace {

using SoundTest = GameTest;

TEST_F(SoundTest, ASixthEffectCutsOffTheOneFurthestThrough) {
  Play("set tc_me bool true\nstart\nwait 3");
  SoundMgr& sounds = *SoundMgr::Instance();
  std::vector<AudioSource*> used;
  for (int i = 0; i < 5; ++i) {
    // All five start together, so elapsed time cannot tell them apart. The click is the one
    // expected to have the largest share of its length behind it.
    used.push_back(sounds.PlayEffect(i == 2 ? SoundEffectName::click : SoundEffectName::lv_up));
  }
  Step();
  EXPECT_EQ(sounds.PlayEffect(SoundEffectName::lv_up), used[2]);
  EXPECT_TRUE(used[2]->IsMuted());
  EXPECT_EQ(sounds.PlayEffect(SoundEffectName::none), nullptr);
}

TEST_F(SoundTest, TheMusicThatPlaysIsNotRestarted) {
  Play("start\nwait 2");
  SoundMgr& sounds = *SoundMgr::Instance();
  sounds.PlayBGM(SoundBGMName::main);
  // Neither the same track nor none disturbs the music; only a change to another track and back
  // starts it from the beginning.
  sounds.PlayBGM(SoundBGMName::none);
  EXPECT_GT(sounds.bgmSource->Time(), 1.9f);
  sounds.PlayBGM(SoundBGMName::puzzle_christmas);
  sounds.PlayBGM(SoundBGMName::main);
  EXPECT_LT(sounds.bgmSource->Time(), 0.1f);
}

}  // namespace
