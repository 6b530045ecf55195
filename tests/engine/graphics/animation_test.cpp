/*
 * Checks picture animation and particles by stepping the runtime in frames of 1/60 s and then
 * reading state: the path of the shown sprite, callback counts, particle positions, draw list
 * vertices or pixels. The animator tests share one node that carries both the sprite and its
 * animator, and they count frames to land just before and just after a change. The particle tests
 * build a system from a style, call Play and step on.
 */
#include "drawing_fixture.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/particle_graphic.h"

namespace {

class AnimatorTest : public DrawingTest {
 protected:
  std::string Shown() const { return std::filesystem::path(body.sprite.Path()).filename(); }

  Node& blob = root.AddChild("blob");
  SpriteRenderer& body = AddSprite(blob, "body", {});
  Animator& anim = blob.Add<Animator>().AddFigure("figures/blob", {"idle", "walk"});
  // Two pictures of 0.5 s make this clip last 1 s, or 60 frames.
  const AnimationClip once{.frames = {"a", "b"}, .frameSec = 0.5f, .loop = false};
};

TEST_F(AnimatorTest, LoopsKeepTimeAndARepeatedTriggerDoesNotRestartThem) {
  EXPECT_EQ(Shown(), "idle_0");
  anim.SetTrigger("walk");
  EXPECT_FLOAT_EQ(anim.CurrentClipLength(), 0.6f);
  // A picture of the 0.6 s walk lasts 0.3 s, or 18 frames. Frame 17 is the last of walk_0, and the
  // next one shows walk_1 because the repeated trigger kept the clip's time.
  Frames(17);
  EXPECT_EQ(Shown(), "walk_0");
  anim.SetTrigger("walk");
  anim.SetTrigger("no such trigger");
  Frames(1);
  EXPECT_EQ(Shown(), "walk_1");
  anim.speed = 2;
  // At double speed 9 frames count as 18, which brings the loop back to its first picture.
  Frames(9);
  EXPECT_EQ(Shown(), "walk_0");
}

TEST_F(AnimatorTest, AClipEndsInItsCallbackOrElseInTheDefault) {
  int ended = 0;
  anim.Play(once, [&] { ++ended; });
  Frames(59);
  EXPECT_EQ(ended, 0);
  Frames(100);
  EXPECT_EQ(ended, 1);
  // A clip with a callback leaves the next step to it, so the last picture stays up.
  EXPECT_EQ(Shown(), "b");

  // The callback starts the clip again without a callback, so the second run ends in the default
  // figure.
  anim.Play(once, [&] { anim.Play(once); });
  Frames(60);
  EXPECT_EQ(Shown(), "a");
  Frames(60);
  EXPECT_EQ(Shown(), "idle_0");
}

TEST_F(AnimatorTest, ReplacingOrHidingAClipDropsItsCallback) {
  anim.Play(once, [] { FAIL() << "replaced"; });
  anim.Play(once, [] { FAIL() << "hidden"; });
  blob.SetActive(false);
  blob.SetActive(true);
  Frames(100);
  EXPECT_EQ(Shown(), "idle_0");

  blob.SetActive(false);
  anim.SetTrigger("walk");
  // These 20 frames exceed the 18 of one picture, so walk_0 afterwards shows that hidden time does
  // not count.
  Frames(20);
  blob.SetActive(true);
  EXPECT_EQ(Shown(), "walk_0");
}

TEST_F(AnimatorTest, AMotionAlwaysComesToRest) {
  float progress = -1;
  anim.AddMotion("bounce", 1, [&](float t) { progress = t; });
  // Running to the end, another trigger and hiding must each leave the progress at 1, or a motion
  // would stop halfway, here at 0.5.
  const Action interruptions[] = {
      [&] { Frames(31); },
      [&] { anim.SetTrigger("walk"); },
      [&] {
        blob.SetActive(false);
        blob.SetActive(true);
      },
  };
  for (const Action& interrupt : interruptions) {
    anim.SetTrigger("bounce");
    Frames(30);
    EXPECT_NEAR(progress, 0.5f, 1e-4f);
    interrupt();
    EXPECT_EQ(progress, 1);
  }
}

TEST_F(DrawingTest, ABurstFliesFallsAndDies) {
  auto& system = root.AddChild("burst").Add<ParticleSystem>(ParticleStyle{
      .sprites = {"flag"}, .burst = 5, .speed = {100}, .direction = {0}, .gravity = {0, -200}});
  system.Play();
  Frames(30);
  ASSERT_EQ(system.emitter.Particles().size(), 5u);
  // After 0.5 s, x is 100 * 0.5 = 50 and y is -200 * 0.5² / 2 = -25. The wider tolerance for y
  // allows for adding up gravity in steps.
  EXPECT_NEAR(system.emitter.Particles()[0].position.x, 50, 0.01f);
  EXPECT_NEAR(system.emitter.Particles()[0].position.y, -25, 1);
  EXPECT_EQ(Rgb(Screen::ReadPixels(), 155, 75), 0x0000FFu);
  Frames(31);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(DrawingTest, ParticlesInACanvasAreDrawnOnceInPixels) {
  const ParticleStyle still{.sprites = {"flag"}, .burst = 1, .speed = {0}, .size = {60}};
  AddUiParticles(AddCanvas(root, "canvas"), "confetti", still).Play();
  Frames(30);
  DrawList list;
  Screen::BuildFrame(list);
  // One quad is six vertices; a second drawing of the particle would double them. At size 60 the
  // 60 high flag keeps its scale, so its corner lies 10 below and left of the centre (100, 100).
  ASSERT_EQ(list.Vertices().size(), 6u);
  EXPECT_EQ(list.Vertices()[0].position, Vec2(90, 90));
}

TEST_F(DrawingTest, AStreamKeepsItsRateAndHidingClearsIt) {
  auto& system = root.AddChild("stream").Add<ParticleSystem>(
      ParticleStyle{.perSecond = 10, .streamSec = 2.05f, .lifeSec = {9}});
  system.Play();
  // The 200 frames outlast the 2.05 s stream, which yields 20.5 and so 20 whole particles. A life
  // of 9 s keeps them all until the count.
  Frames(200);
  EXPECT_EQ(system.emitter.Particles().size(), 20u);
  system.SetActive(false);
  EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
