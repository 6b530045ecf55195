/*
 * Drives the two loading screens through fades, cuts and failures. Callbacks write letters into
 * answers, which shows who was answered and in what order, whether inside a call or after some
 * frames.
 */
#include "framework/loading/simple_loading.h"

#include "engine/scene/prefabs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_queries.h"
#include "support/game_test.h"

namespace {

using namespace Quillbark::Util::SimpleLoading;

class SimpleLoadingTest : public GameTest {
 protected:
  // The node must exist, because the result of Find is dereferenced at once.
  static Node& Part(const char* name) { return *Scenes::PersistentRoot().Find(name); }
  static float Alpha() { return Part("FullOfScreen").Get<CanvasGroup>()->alpha; }
  Action Note(char letter) {
    return [this, letter] { answers += letter; };
  }

  std::string answers;
};

TEST_F(SimpleLoadingTest, AFadeThatIsCutShortAnswersAndTurnsBackFromWhereItIs) {
  ShowFullOfScreen(Note('a'));
  ShowFullOfScreen(Note('b'));
  Step(6);
  // 'b' was answered without waiting for the fade to end, and cutting the fade now answers 'a'.
  // The hide starts from alpha 0.4.
  HideFullOfScreen(Note('c'));
  EXPECT_EQ(answers, "ba");
  EXPECT_NEAR(Alpha(), 0.4, 0.01);
  RunSeconds(0.3);
  EXPECT_EQ(answers, "bac");
  EXPECT_FALSE(TopTargetAt({500, 500}));
}

TEST_F(SimpleLoadingTest, ACallbackMayAskForTheNextFade) {
  ShowFullOfScreen([&] { HideFullOfScreen(Note('a')); });
  RunSeconds(0.6);
  EXPECT_EQ(answers, "a");

  ShowFullOfScreen([&] { ShowFullOfScreen(Note('c')); });
  // Hide cuts the first fade, whose callback asks for a new show. That later request wins: 'b' is
  // answered, then 'c', and the screen ends opaque.
  HideFullOfScreen(Note('b'));
  RunSeconds(0.6);
  EXPECT_EQ(answers, "abc");
  EXPECT_TRUE(IsVisibleFullOfScreen());
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(SimpleLoadingTest, ThePartialScreenSpinsBlocksTapsAndGivesWay) {
  ShowPartsOfScreen();
  Step(14);
  // 14 frames at -6 degrees make -84; the tolerance allows one frame more or less.
  EXPECT_NEAR(std::remainder(Part("PartsOfScreen/Thumbnail").Angle(), 360), -84, 7);
  EXPECT_TRUE(TopTargetAt({10, 10}));
  ShowFullOfScreen();
  // Has no effect while the full screen is up.
  ShowPartsOfScreen();
  EXPECT_FALSE(IsVisiblePartsOfScreen() || Part("PartsOfScreen").IsShown());
}

TEST_F(SimpleLoadingTest, CallersAreAnsweredWithoutSettingsOrATemplate) {
  Options().replacedResources["Quillbark/SimpleLoadingSettings"] = std::nullopt;
  Restart();
  ShowFullOfScreen(Note('a'));
  RunSeconds(0.3);
  EXPECT_TRUE(TakeError("InitSettings"));

  Restart();
  Prefabs::Instance().Register<Node>("SimpleLoadingView", nullptr);
  // Without a template no frame is needed: 'b' is answered inside the call.
  ShowFullOfScreen(Note('b'));
  EXPECT_TRUE(TakeError("InitSettings") && TakeError("InitView"));
  EXPECT_EQ(answers, "ab");
}

}  // namespace
