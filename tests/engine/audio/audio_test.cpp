/*
 * Tests sound from two sides: the playback clock of a source, moved on by simulated time, and the
 * samples that the mixer produces, which are pulled by hand and measured. The fixture's one looped
 * or single tone has a known length, pitch and loudness, so the expected times, cycle counts and
 * peaks follow by arithmetic.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/resources.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace {

class AudioTest : public GameTest {
 protected:
  AudioTest() { source.SetClip(&tone); }

  struct Heard {
    float peak = 0;
    int cycles = 0;
  };

  /// Takes a fifth of a second from the mixer.
  Heard Listen() {
    // Waits until the samples are ready, so that the result does not depend on how fast the clip
    // loads.
    tone.Samples().wait();
    std::vector<float> output(Mixer::kFramesPerSecond / 5 * Mixer::kChannels);
    Audio::Instance().GetMixer()->Mix(output);
    Heard heard{std::ranges::max(output)};
    for (size_t i = Mixer::kChannels; i < output.size(); i += Mixer::kChannels) {
      // Counts upward zero crossings in the first channel, one per cycle: 500 Hz over 0.2 s gives
      // 100.
      heard.cycles += output[i - Mixer::kChannels] < 0 && output[i] >= 0;
    }
    return heard;
  }

  /// One second of 500 Hz at half volume; mono, 22,050 frames a second.
  AudioClip tone{Resources::Root() / "test_files/engine/audio/tone.ogg"};
  AudioSource& source = Scenes::Root().AddChild("Source").Add<AudioSource>();
};

TEST_F(AudioTest, TimeRunsWithoutADeviceAndFollowsPitchPauseAndLoop) {
  source.Play(/*delay=*/0.5f);
  RunSeconds(0.25);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);
  RunSeconds(0.5);
  source.SetPitch(2);
  RunSeconds(0.25);
  // The delay uses up 0.5 s of the first 0.75 s, leaving 0.25 s; then 0.25 s at double pitch adds
  // 0.5.
  EXPECT_NEAR(source.Time(), 0.75, 1e-3);

  Audio::Instance().SetPaused(true);
  RunSeconds(5);
  Audio::Instance().SetPaused(false);
  EXPECT_NEAR(source.Time(), 0.75, 1e-3);

  source.SetLoop(true);
  RunSeconds(1.25);
  source.SetLoop(false);
  // 0.75 + 1.25 * 2 = 3.25, which wraps to 0.25 in a clip of one second.
  EXPECT_NEAR(source.Time(), 0.25, 1e-3);
  // 0.25 + 0.4 * 2 = 1.05, just past the end now that looping is off.
  RunSeconds(0.4);
  source.SetLoop(true);
  EXPECT_FALSE(source.IsPlaying()) << "looping does not revive what has ended";

  source.Play();
  source.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheMixFollowsVolumePitchMutePauseAndDistance) {
  Audio::Instance().StartMixing();
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_NEAR(Listen().cycles, 100, 2);
  EXPECT_NEAR(Listen().peak, 0.25, 0.03);
  source.SetPitch(2);
  // Four listens at double pitch use 1.6 s of the clip, so the count must also hold across the
  // loop's seam.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Listen().cycles, 200, 3);

  source.SetMuted(true);
  EXPECT_EQ(Listen().peak, 0);
  source.SetMuted(false);
  Audio::Instance().SetPaused(true);
  EXPECT_EQ(Listen().peak, 0);
  Audio::Instance().SetPaused(false);

  source.spatial.blend = 1;
  source.Play();
  source.GetNode().SetPosition({5, 0});
  Step();
  // At a distance of 5 the earlier peak of 0.25 falls to a fifth.
  EXPECT_NEAR(Listen().peak, 0.05, 0.01);
}

TEST_F(AudioTest, AMissingSoundIsAnErrorThatNamesIt) {
  EXPECT_EQ(AudioClip::Find("sound/nothing"), nullptr);
  EXPECT_EQ(AudioClip::Load("sound/nothing"), nullptr);
  EXPECT_TRUE(TakeError("sound/nothing"));
}

}  // namespace
