/*
 * Drives TutorialMgr with a small hand-built tree in place of the real lessons, so that a test
 * decides when each step ends. Every Start leaves its type in the ended list when its callback
 * runs, which records the order of endings and of refusals alike. One lesson runs at a time, and a
 * further one waits until the running one ends.
 */
#include "core/player/player_test.h"
#include "engine/scene/scenes.h"
#include "progression/tutorial/tutorial.h"
#include "progression/tutorial/tutorial_mgr.h"

namespace {

using enum TutorialType;
using testing::ElementsAre;

// Ends inside its own start, so the whole tutorial is over before StartTutorial returns. The base
// has to start first, or there would be no running step to end.
class InstantStep : public TutorialStep {
  void StartStep() override {
    TutorialStep::StartStep();
    EndStep();
  }
};

/// A scene with two tutorials that wait to be ended, and one that is over at once.
class TutorialRunner : public PlayerTest {
 protected:
  void SetUp() override {
    Load();
    const BuildScope scope;
    Node& node = Scenes::Root().AddChild("Tutorials");
    mgr = &node.Add<TutorialMgr>();
    rudeStep = &AddTutorial(node, rude).Add<TutorialStep>();
    expertStep = &AddTutorial(node, expert).Add<TutorialStep>();
    AddTutorial(node, open_shop).Add<InstantStep>();
  }

  // Returns the child node for the step, not the tutorial's own node, so that the caller can add
  // the kind of step it wants.
  static Node& AddTutorial(Node& parent, TutorialType type) {
    return parent.AddChild(NameOf(type)).Add<Tutorial>(type).GetNode().AddChild("Step");
  }
  bool Start(TutorialType type) {
    return mgr->StartTutorial(type, [this, type] { ended.push_back(type); });
  }

  TutorialMgr* mgr = nullptr;
  TutorialStep* rudeStep = nullptr;
  TutorialStep* expertStep = nullptr;
  std::vector<TutorialType> ended;
};

TEST_F(TutorialRunner, OneOfInstantStepsEndsAndNeverRunsAgain) {
  EXPECT_TRUE(Start(open_shop));
  EXPECT_FALSE(IsTutorialing());
  // A finished tutorial is refused, but its callback still runs, so a caller that waits for it is
  // not left hanging.
  EXPECT_FALSE(Start(open_shop));
  EXPECT_THAT(ended, ElementsAre(open_shop, open_shop));
}

TEST_F(TutorialRunner, ASecondWaitsItsTurnAndKeepsBothCallbacks) {
  EXPECT_TRUE(Start(rude));
  // The tree has no tutorial for employee, so its callback runs at once and comes first in the
  // list.
  EXPECT_FALSE(Start(employee));
  EXPECT_TRUE(Start(expert));
  // Ending a step whose tutorial is still waiting must change nothing: rude goes on, and expert
  // later needs its own EndStep.
  expertStep->EndStep();
  EXPECT_TRUE(IsTutorialing(rude));

  rudeStep->EndStep();
  EXPECT_TRUE(IsTutorialing(expert));
  expertStep->EndStep();
  EXPECT_FALSE(IsTutorialing());
  EXPECT_THAT(ended, ElementsAre(employee, rude, expert));
}

TEST_F(TutorialRunner, TheTestSwitchSkipsItForGood) {
  User::Instance().isTest = true;
  EXPECT_FALSE(Start(rude));
  // The skip is saved as done, so the tutorial stays skipped in later sessions too.
  EXPECT_TRUE(Store().GetBool(TutorialDoneKey(rude)));
}

}  // namespace
