/*
 * Checks the life of effects in the running game: when they show, hide, call back and are used
 * again. Pooled effects are made by factories that the tests put into the manager, which lets them
 * see each object made. The other tests add a component straight to a node and watch it as time
 * passes, or as its node is hidden and shown.
 */
#include "core/save/save_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "support/game_test.h"
#include "world/effects/bgm_sound_player.h"
#include "world/effects/effect_mgr.h"
#include "world/effects/sprite_changer.h"

namespace {

class Effects : public GameTest {
 protected:
  void SetUp() override { Play("start-settled"); }
};

TEST_F(Effects, AnAnimationEffectHidesAfterItsClipUnlessItLoops) {
  Node& node = Scenes::Root().AddChild("Flash");
  // The motion does nothing but last one second, so the effect is still shown at 0.9 s and gone at
  // 1.1 s.
  node.Add<Animator>().AddMotion("active", 1, [](float) {});
  auto& effect = node.Add<AnimEffect>();
  effect.InitEffect();

  effect.PlayEffect();
  RunSeconds(0.9);
  EXPECT_TRUE(effect.IsShown());
  RunSeconds(0.2);
  EXPECT_FALSE(effect.IsShown());

  effect.isLoop = true;
  effect.PlayEffect();
  // Half a second past the clip's end, where the effect without a loop was hidden.
  RunSeconds(1.5);
  EXPECT_TRUE(effect.IsShown());
}

TEST_F(Effects, APooledUiEffectFliesOnTheCanvasCallsBackAndIsUsedAgain) {
  EffectMgr& mgr = *EffectMgr::Instance();
  std::vector<Effect*> made;
  // Records each effect the pool has to make, so the size of the list tells new ones from those
  // used again.
  mgr.effectObjs[EffectType::gold] = [&made](Node& parent) -> Effect& {
    return *made.emplace_back(&AddRect(parent, "Flier").SetSize({10, 10}).Add<UIEffect>());
  };
  int landed = 0;
  const Vec2 target(300, 1500);
  const auto fly = [&] { mgr.PlayEffect(EffectType::gold, {540, 960}, target, [&] { ++landed; }); };

  fly();
  // The first is still in flight, so it cannot be lent out and a second one is made.
  fly();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->GetNode().Parent(), &mgr.effectUICanvas->GetNode());
  EXPECT_EQ(made[0]->GetNode().Position(), Vec2(540, 960));
  RunSeconds(0.6);
  EXPECT_EQ(landed, 2);
  EXPECT_EQ(made[0]->GetNode().Position(), target);

  fly();
  // Both had landed, so the third flight takes one of them and the factory is not called.
  EXPECT_EQ(made.size(), 2u);
  // No factory was given for this type here, and asking for it yields null.
  EXPECT_EQ(mgr.GetEffect(EffectType::crystal), nullptr);
}

TEST_F(Effects, APooledParticleEffectBurstsAtItsPoint) {
  EffectMgr& mgr = *EffectMgr::Instance();
  ParticleSystem* sparks = nullptr;
  // Keeps a pointer to the particle system inside the effect, since the manager hands out nothing
  // to look at.
  mgr.effectObjs[EffectType::crystal] = [&sparks](Node& parent) -> Effect& {
    Node& node = parent.AddChild("Sparks");
    sparks = &node.Add<ParticleSystem>(ParticleStyle{.sprites = {"effects/sparkle"}, .burst = 3});
    return node.Add<ParticleEffect>();
  };
  mgr.PlayEffect(EffectType::crystal, {1, 2});
  Step();
  EXPECT_TRUE(sparks->IsPlaying());
  EXPECT_EQ(sparks->GetNode().Position(), Vec2(1, 2));
}

TEST_F(Effects, ASoundEffectFollowsTheSettingsSwitch) {
  auto& effect = Scenes::Root().AddChild("Chime").Add<SoundEffect>();
  effect.clip = AudioClip::Load("sound/touch_gold");
  effect.InitEffect();
  const AudioSource& source = *effect.GetNode().Get<AudioSource>();
  // Preparing the effect must not start the sound.
  EXPECT_FALSE(source.IsPlaying());

  for (const bool mute : {true, false}) {
    // Changed between plays, so the setting has to be read on each one. Muting silences the source
    // but does not keep it from playing.
    SaveLoader::Instance().SetBool(SoundMgr::MUTE_EFFECT, mute);
    effect.PlayEffect();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.IsMuted(), mute);
  }
}

TEST_F(Effects, AFlipBookAndAMusicStartOverWhenShown) {
  const std::vector<Sprite> frames{"icons/gold", "icons/crystal"};
  SpriteRenderer& picture = AddSprite(Scenes::Root(), "Sign", {});
  Node& node = picture.GetNode();
  // Each picture stays for 0.5 s, so the second one is up after 0.6 s.
  node.Add<SpriteChanger>(frames, 0.5f);
  node.Add<BGMSoundPlayer>(SoundBGMName::puzzle_christmas);
  RunSeconds(0.6);
  EXPECT_EQ(picture.sprite, frames[1]);

  node.SetActive(false);
  // Other music takes over while the node is hidden, so the check below can only pass if showing
  // the node starts its own again.
  SoundMgr::Instance()->PlayBGM(SoundBGMName::main);
  node.SetActive(true);
  EXPECT_EQ(picture.sprite, frames[0]);
  EXPECT_EQ(SoundMgr::Instance()->curBGM, SoundBGMName::puzzle_christmas);
  // Had the old time been kept, 0.6 + 0.6 = 1.2 s would have come round to the first picture
  // again.
  RunSeconds(0.6);
  EXPECT_EQ(picture.sprite, frames[1]);
}

}  // namespace
