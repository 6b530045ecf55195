/*
 * Drives the audio manager through its static calls and checks which source plays, for how long
 * and with what settings. The manager's nodes live under the persistent root, where the fixture
 * finds them by name; they exist only once a call has created the manager. Effects share a pool of
 * numbered sources, while music has one source of its own. The clip cache is also tested on its
 * own, because its eviction depends on play counts.
 */
#include "framework/audio/audio_manager.h"

#include "engine/scene/scenes.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace {

using Quillbark::Core::Audio::AudioManager;
using Quillbark::Core::Audio::AudioPlayInfo;
using Quillbark::Core::Audio::CacheAudio;

constexpr const char* kClick = "sound/click";
constexpr const char* kChime = "sound/purchase";
constexpr const char* kMusic = "sound/main";

class AudioManagerTest : public GameTest {
 protected:
  // Dereferences the result at once, so use it only after a call that creates the manager.
  static Node& Part(const char* name) { return *Scenes::PersistentRoot().Find(name); }
  static AudioSource& Source(const char* name) { return *Part(name).Get<AudioSource>(); }
  static float Length(const char* path) { return AudioClip::Load(path)->Length(); }
};

TEST_F(AudioManagerTest, EffectsTakeIdleSourcesInTurnAndNeverCutEachOtherOff) {
  AudioManager::Init(3);
  // A second Init changes nothing: the pool stays at three sources, which the exhausted pool below
  // confirms.
  AudioManager::Init(9);
  const AudioPlayInfo first = AudioManager::PlaySFX("steps", kClick, 1, 1, /*loop=*/true);
  const AudioPlayInfo second = AudioManager::PlaySFX(kClick, 1, 1, false, /*delay=*/5);
  // An empty key must not match effects that were played without a key.
  AudioManager::StopAudio_TargetKey({});
  // A sound still waiting out its delay counts as playing, and so keeps its source.
  EXPECT_TRUE(second.IsPlaying());
  AudioManager::StopAudio_TargetKey("steps");
  EXPECT_FALSE(first.IsPlaying());

  // The search goes on from the last source used, so the third is taken although the first is free
  // again.
  EXPECT_EQ(AudioManager::PlaySFX(kChime).Source(), &Source("SFX_02"));
  const AudioPlayInfo reusing = AudioManager::PlaySFX(kChime);
  EXPECT_EQ(reusing.Source(), &Source("SFX_00"));
  // This handle belongs to the earlier play on the same source. Stopping it must not silence the
  // sound that has since taken over.
  first.Stop();
  EXPECT_TRUE(reusing.IsPlaying());
  // All three sources are busy, so the play is refused rather than cutting one off.
  EXPECT_FALSE(AudioManager::PlaySFX(kChime).Source());
  EXPECT_EQ(CountLogged("Need more SFX's Source !"), 1);

  AudioManager::StopAudio_All();
  EXPECT_FALSE(second.IsPlaying() || reusing.IsPlaying());
  EXPECT_FALSE(AudioManager::PlaySFX("sound/none").Source());
  EXPECT_EQ(CountLogged("Clip(sound/none) is null !"), 2);
}

TEST_F(AudioManagerTest, APlacedEffectIsClampedAndLeavesNothingToTheNextPlay) {
  AudioManager::Init(1);
  const AudioSource& source = Source("SFX_00");
  // Doppler and spread are out of range here and end up at their limits, 5 and 360. The play is
  // stopped at once so that the only source is free for the next one.
  AudioManager::PlaySFX(kClick, 1, 1, false, 0,
                        {.WorldPosition = {1, 2, 3}, .DopplerLevel = 9, .Spread = 400})
      .Stop();
  EXPECT_EQ(source.GetNode().Position3D(), Vec3(1, 2, 3));
  EXPECT_EQ(Vec2(source.spatial.dopplerLevel, source.spatial.spread), Vec2(5, 360));

  const AudioPlayInfo slow = AudioManager::PlaySFX(kChime, 1, /*pitch=*/0.25f);
  // Without a placement the source returns to the origin and to default distances instead of
  // keeping the last ones.
  EXPECT_EQ(source.GetNode().Position3D(), Vec3(0));
  EXPECT_EQ(source.spatial.maxDistance, 500);
  // At a quarter of the speed the source needs four times the clip's length. The handle goes by
  // the length alone, so it ends first.
  RunSeconds(Length(kChime) + 0.05);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_FALSE(slow.IsPlaying());
}

TEST_F(AudioManagerTest, TheSameMusicGoesOnUnlessForced) {
  EXPECT_TRUE(AudioManager::PlayBGM(kMusic).IsPlaying());
  RunSeconds(1);
  // The request returns an empty handle and the music is not restarted, but the new volume is
  // applied.
  EXPECT_FALSE(AudioManager::PlayBGM(kMusic, 0.5f).Source());
  EXPECT_NEAR(Source("BGM").Time(), 1, 0.05);
  EXPECT_EQ(Source("BGM").Volume(), 0.5f);
  EXPECT_TRUE(AudioManager::PlayBGM(kMusic, 1, 1, true, 0, /*force=*/true).IsPlaying());
  EXPECT_EQ(Source("BGM").Time(), 0);
  AudioManager::PlayBGM("sound/none");
  // A missing clip does not leave the old music running.
  EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, AMusicListPlaysInTurnUntilItEndsOrLosesItsClips) {
  const auto plays = [](const char* path) {
    return [path] {
      // Compares clips by address, which relies on one path loading to one clip object.
      return AudioManager::IsPlayingBGM() && Source("BGM").Clip() == AudioClip::Load(path);
    };
  };
  for (const bool loop : {false, true}) {
    EXPECT_TRUE(
        AudioManager::PlayBGMList({kClick, "", "sound/none", kChime}, 1, 1, loop).IsPlaying());
    EXPECT_TRUE(RunUntil(plays(kChime), 5));
    // After the last clip the first comes back only when looping, so the flag itself is the
    // expected result.
    EXPECT_EQ(RunUntil(plays(kClick), 5), loop);
  }
  // The last list was looping, so only the clearing can have stopped it.
  AudioManager::ClearAudio_All();
  RunSeconds(5);
  EXPECT_FALSE(AudioManager::IsPlayingBGM());

  AudioManager::PlayBGMList({kClick, kChime});
  // A single clip takes over from the list, even if it is the one the list is playing. The list
  // must not go on afterwards.
  AudioManager::PlayBGM(kClick, 1, 1, /*loop=*/false);
  EXPECT_FALSE(RunUntil(plays(kChime), 5));
}

TEST_F(AudioManagerTest, AFullCacheDropsTheLeastPlayedIdleClips) {
  std::vector<std::string> paths;
  // Each further "./" gives a new key for the same file, so sixteen entries need only one sound.
  for (std::string path = kClick; paths.size() < 16; path.insert(0, "./")) paths.push_back(path);
  CacheAudio cache(4, 2);  // Raised to 16 and 8.
  auto& source = Scenes::Root().AddChild("Source").Add<AudioSource>();
  for (int i = 0; i < 15; ++i) {
    const auto info = cache.GetClipInfo(paths[i], false);
    // Entry i is played i + 1 times, which makes the order of eviction certain.
    for (int play = 0; play <= i; ++play) info->Chain(&source);
  }
  const auto playing = cache.GetClipInfo(paths[0], false);
  source.SetClip(playing->Clip());
  // The least played entry is now in use, so eviction has to pass over it.
  source.Play();

  cache.Cache(paths[15], false);
  // Entry 16 fills the cache and it is cut to 8: entries 1 to 8 go, having the fewest plays among
  // the idle ones. The newest stays although it was not played yet.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(cache.IsCached(paths[i]), i == 0 || i >= 9) << i;
  cache.ClearAudio_BasedOnPriority(0);
  // Clearing at priority 0 takes everything idle, and again spares the clip that is playing.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(cache.IsCached(paths[i]), i == 0) << i;
}

TEST_F(AudioManagerTest, MutingOutlivesTheManager) {
  AudioManager::SetMuteSFX(true);
  EXPECT_EQ(platform::Preferences::Instance().GetInt("IsMuteSFX"), 1);
  // No Init ran, so the manager built its default pool, and even this high source is muted.
  EXPECT_TRUE(Source("SFX_63").IsMuted());
  Part("AudioManager").Destroy();
  Step();
  // This play creates a new manager, which has to read the setting back from the preferences.
  EXPECT_TRUE(AudioManager::PlaySFX(kClick).Source()->IsMuted());
  EXPECT_FALSE(Source("BGM").IsMuted());
}

TEST_F(AudioManagerTest, TheListenerFollowsATargetWhileThereIsOne) {
  Node& target = Scenes::Root().AddChild("Target");
  AudioManager::SetListener_AutoPositioning(&target);
  // The target moves and is destroyed before a step runs, and the listener must still pick up its
  // last position.
  target.SetPosition3D({1, 2, 3}).Destroy();
  Step();
  EXPECT_EQ(Part("Listener").Position3D(), Vec3(1, 2, 3));
  AudioManager::SetListener_Position({4, 5, 6});
  // Two steps give the manager time to overwrite the position if it were still following the lost
  // target.
  Step(2);
  EXPECT_EQ(Part("Listener").Position3D(), Vec3(4, 5, 6));
}

}  // namespace
