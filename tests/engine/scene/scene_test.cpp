/*
 * Checks the life of scene objects: when component hooks run, how routines, timers, tweens and
 * signals end with their owners, and how pools and singletons are renewed. Most tests append words
 * to a shared trace, step the runtime by frames and compare the trace, so the order of events is
 * tested along with the events. Taken empties the trace between stages. Changes such as loading a
 * scene or destroying a node need a frame to take effect, which is why frames are stepped before
 * the checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/clocks.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_singleton.h"
#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"
#include "engine/scene/tween.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes down its hooks.
struct Probe : Component {
  explicit Probe(Trace& trace) : trace(trace) {}
  void Note(const std::string& hook) { trace.push_back(GetNode().Name() + "." + hook); }
  void Awake() override { Note("awake"); }
  void OnEnable() override {
    Note("enable");
    // An unset Action does nothing when called, so a test sets just the hook it needs.
    onEnable();
  }
  void Start() override { Note("start"); }
  void OnDisable() override {
    Note("disable");
    onDisable();
  }
  void OnDestroy() override { Note("destroy"); }

  Trace& trace;
  Action onEnable;
  Action onDisable;
};

struct Manager : SceneSingleton<Manager> {};

class SceneTest : public testing::Test {
 protected:
  void Frames(int count) {
    while (count-- > 0) runtime.Step(1.0 / 60);
  }
  Trace Taken() { return std::exchange(trace, {}); }
  Component& NewOwner() { return Scenes::Root().AddChild("owner").Add<Component>(); }

  // Declared before the runtime and so destroyed after it, which lets probes write to it while the
  // runtime goes down.
  Trace trace;
  Runtime runtime;
};

TEST_F(SceneTest, ASceneWakesInTreeOrderBeforeAnythingStarts) {
  Scenes::Register("one", [&](Node& root) {
    Node& a = root.AddChild("a");
    root.AddChild("b").Add<Probe>(trace).GetNode().Add<Manager>();
    // The child is enabled before b wakes, yet the manager on b must already be found.
    a.AddChild("child").Add<Probe>(trace).onEnable = [] { EXPECT_TRUE(Manager::Instance()); };
    // The hidden probe appears nowhere in the trace: it does not wake, and so has nothing to
    // disable or destroy.
    a.AddChild("hidden").Add<Probe>(trace).SetActive(false);
  });
  Scenes::Register("two", [&](Node&) { trace.push_back("build two"); });
  Scenes::Load("one");
  // Load merely asks for the scene; it is built in the next frame.
  EXPECT_THAT(trace, IsEmpty());
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("child.awake", "child.enable", "b.awake", "b.enable",
                                   "child.start", "b.start"));

  // Scenes are numbered in the order of registration, so 1 is "two". The old scene is disabled
  // throughout, then destroyed, and only then is the new one built.
  Scenes::Load(1);
  Frames(1);
  EXPECT_THAT(Taken(),
              ElementsAre("child.disable", "b.disable", "child.destroy", "b.destroy", "build two"));
  EXPECT_FALSE(Manager::Instance());
}

TEST_F(SceneTest, AComponentOnTheRootGoesWithItsScene) {
  Scenes::Register("one", [](Node& root) { root.Add<Manager>(); });
  Scenes::Register("two", [](Node&) {});
  Scenes::Load("one");
  Frames(1);
  EXPECT_TRUE(Manager::Instance());
  Scenes::Load("two");
  Frames(1);
  EXPECT_FALSE(Manager::Instance());
}

TEST_F(SceneTest, EnableRunsInsideTheCallAndMayHideAgain) {
  Node& node = Scenes::Root().AddChild("n");
  node.SetActive(false);
  // The node is hidden while the probe is added, so the hook is in place before the first enable.
  // It hides the node again before the child is reached, so the child does not wake and nothing
  // starts.
  node.Add<Probe>(trace).onEnable = [&] { node.SetActive(false); };
  node.AddChild("child").Add<Probe>(trace);
  node.SetActive(true);
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("n.awake", "n.enable", "n.disable"));
}

TEST_F(SceneTest, ShowingAgainFromADisableHookRestartsTheWholeSubtree) {
  Node& window = Scenes::Root().AddChild("window");
  Probe& reopener = window.Add<Probe>(trace);
  window.AddChild("child").Add<Probe>(trace);
  reopener.onDisable = [&] {
    // Clearing the hook first keeps a later hiding from reopening the window again.
    reopener.onDisable = nullptr;
    window.SetActive(true);
  };
  // Throws away the waking of both probes.
  Taken();
  window.SetActive(false);
  // The hiding reaches the child before the reopening begins, so both probes see a matching
  // disable and enable.
  EXPECT_THAT(Taken(),
              ElementsAre("window.disable", "child.disable", "window.enable", "child.enable"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrame) {
  Node& parent = Scenes::Root().AddChild("parent");
  const Handle<Component> part = parent.AddChild("child").Add<Component>();
  parent.Destroy();
  // The child and its component are already due to go with the parent; asking again must do no
  // harm.
  part->GetNode().Destroy();
  part->Destroy();
  // The handle still holds until the frame ends, and then turns empty by itself.
  EXPECT_TRUE(part);
  Frames(1);
  EXPECT_FALSE(part);
  EXPECT_THAT(Scenes::Root().Children(), IsEmpty());
}

TEST_F(SceneTest, SearchesIncludeAHiddenRootAndSkipHiddenChildren) {
  Node& root = Scenes::Root().AddChild("root");
  Probe& own = root.Add<Probe>(trace);
  Probe& hidden = root.AddChild("a").Add<Probe>(trace);
  Probe& deep = root.AddChild("b").AddChild("CloseBtn").Add<Probe>(trace);
  hidden.SetActive(false);
  root.SetActive(false);
  // The search starts from a hidden node, whose own state does not matter; a hidden child is
  // passed over. Results come in tree order.
  EXPECT_THAT(root.FindAllInChildren<Probe>(), ElementsAre(&own, &deep));
  EXPECT_THAT(root.FindAllInChildren<Probe>(Search::includeHidden),
              ElementsAre(&own, &hidden, &deep));
  EXPECT_EQ(root.Find("b/CloseBtn"), &deep.GetNode());
  // A name must match whole, not just its ending.
  EXPECT_EQ(root.Find("Btn"), nullptr);
}

TEST_F(SceneTest, PositionsFollowTheParent) {
  Node& parent = Scenes::Root().AddChild("parent", {10, 0});
  Node& child = parent.AddChild("child", {1, 2});
  EXPECT_EQ(child.Position(), Vec2(11, 2));
  parent.SetScale({-2, 1});
  // The local x of 1 is scaled by -2, so the child is at 10 - 2 = 8.
  EXPECT_EQ(child.Position(), Vec2(8, 2));
  child.SetPosition({4, 4});
  // SetPosition takes a world position and converts it back: (4 - 10) / -2 = 3.
  EXPECT_EQ(child.LocalPosition(), Vec2(3, 4));
}

TEST_F(SceneTest, APoolReusesHiddenCopiesAndWakesThemOnceBuilt) {
  Pool<Probe> pool(Scenes::Root(), [&](Node& parent) -> Probe& {
    Probe& probe = parent.AddChild("copy").Add<Probe>(trace);
    // This must come before the awake in the trace: the copy's hooks wait until the factory has
    // finished setting it up.
    trace.push_back("built");
    return probe;
  });
  Probe& first = pool.Take();
  EXPECT_THAT(Taken(), ElementsAre("built", "copy.awake", "copy.enable"));
  // The first copy is still shown and so in use, which forces a second one. Hiding a copy is what
  // gives it back.
  EXPECT_NE(&pool.Take(), &first);
  first.SetActive(false);
  EXPECT_EQ(&pool.Take(), &first);
}

// The name and the wait are taken by value because the routine outlives the call that starts it.
// The trace is a reference and must live longer than the routine.
Routine NoteAround(Trace& trace, std::string name, Wait wait) {
  trace.push_back(name + " before");
  co_await wait;
  trace.push_back(name + " after");
}

TEST_F(SceneTest, EveryWaitCostsAFrameAndResumesInOrder) {
  Component& owner = NewOwner();
  // Starting the routines from inside a frame shows that a wait already fulfilled still does not
  // resume in that same frame.
  owner.After(0, [&] {
    owner.StartRoutine(NoteAround(trace, "until", Until([] { return true; })));
    owner.StartRoutine(NoteAround(trace, "zero", Seconds(0)));
  });
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("until before", "zero before"));
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("until after", "zero after"));
}

TEST_F(SceneTest, GameSecondsAreScaledAndCappedButRealSecondsAreNot) {
  Component& owner = NewOwner();
  owner.StartRoutine(NoteAround(trace, "game", Seconds(1)));
  owner.StartRoutine(NoteAround(trace, "real", RealSeconds(5)));
  Taken();
  // One frame of 5 s satisfies the real wait, but adds only about a third of a second of game
  // time.
  runtime.Step(5);
  EXPECT_THAT(Taken(), ElementsAre("real after"));
  GameTime::SetScale(2);
  // At double scale a frame counts 1/30 s, so the remaining two thirds need 20 frames; after 19
  // the wait must still hold.
  Frames(19);
  EXPECT_THAT(trace, IsEmpty());
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("game after"));
}

Routine HideOwner(Trace& trace, Node& node) {
  co_await NextFrame();
  // Too long for the string's own buffer, so it uses the heap. It is read after the hiding to show
  // that the routine's locals survive until its next wait.
  const std::string local(40, 'x');
  node.SetActive(false);
  // Showing the node again at once does not save the routine: it runs on to its next wait and ends
  // there.
  node.SetActive(true);
  trace.push_back(local.substr(39));
  co_await NextFrame();
  trace.push_back("never");
}

TEST_F(SceneTest, HidingAnAncestorEndsRoutinesAtTheirNextWait) {
  Node& parent = Scenes::Root().AddChild("parent");
  Component& owner = parent.AddChild("owner").Add<Component>();
  owner.StartRoutine(HideOwner(trace, parent));
  // Hiding the parent in the first frame also cancels this timer.
  owner.After(0.1f, [&] { trace.push_back("never"); });
  Frames(30);
  EXPECT_THAT(Taken(), ElementsAre("x"));

  parent.SetActive(false);
  // Under a hidden node the routine does not even begin, so its first words are missing from the
  // trace.
  EXPECT_FALSE(owner.StartRoutine(NoteAround(trace, "hidden", NextFrame())).IsRunning());
  EXPECT_THAT(trace, IsEmpty());
}

// Ends without waiting for anything, yet awaiting it still costs its parent a frame.
Routine Instant() { co_return; }

Routine Parent(Trace& trace) {
  co_await NoteAround(trace, "child", NextFrame());
  trace.push_back("between");
  co_await Instant();
  trace.push_back("done");
}

TEST_F(SceneTest, AParentGoesOnWhenItsChildEnds) {
  NewOwner().StartRoutine(Parent(trace));
  EXPECT_THAT(Taken(), ElementsAre("child before"));
  Frames(1);
  // The parent resumes in the same frame in which its child ends.
  EXPECT_THAT(Taken(), ElementsAre("child after", "between"));
  Frames(1);
  EXPECT_THAT(Taken(), ElementsAre("done"));
}

Routine Ask(Trace& trace, Callback<Callback<std::string>> question) {
  // The answer lives in the routine, while the receiver may be kept elsewhere and called before
  // the routine waits, during the wait or after it is gone.
  Answer<std::string> answer;
  question(answer.Receiver());
  std::string text = co_await answer;
  trace.push_back(text);
}

TEST_F(SceneTest, AnAnswerMayComeAtOnceLaterOrTooLate) {
  Component& owner = NewOwner();
  Callback<std::string> kept;
  const auto keep = [&](Callback<std::string> reply) { kept = reply; };
  owner.StartRoutine(Ask(trace, [](Callback<std::string> reply) { reply("at once"); }));
  owner.StartRoutine(Ask(trace, keep));
  Frames(5);
  kept("later");
  Frames(1);
  // Replaces the kept reply with one whose routine ends with its owner, so calling it later must
  // do nothing.
  owner.StartRoutine(Ask(trace, keep));
  owner.GetNode().Destroy();
  Frames(1);
  kept("too late");
  Frames(1);
  EXPECT_THAT(trace, ElementsAre("at once", "later"));
}

TEST_F(SceneTest, CallbacksMayReplaceThemselvesAndListenersDieWithTheirOwner) {
  Action action;
  // The long text lies on the heap. Reading it after the action has cleared itself shows that the
  // running callback is kept alive until it returns.
  action = [&, text = std::string(40, 'a')] {
    action = nullptr;
    trace.push_back(text.substr(39));
  };
  action();
  // The action is empty now, so this adds nothing to the trace.
  action();

  Signal<> signal;
  Component& first = NewOwner();
  Component& second = NewOwner();
  Component& third = NewOwner();
  signal.Connect(first, [&] { trace.push_back("replaced"); });
  // A second connection by the same owner replaces its first.
  signal.Connect(first, [&] {
    trace.push_back("first");
    // Takes the next listener away in the middle of the emission, which must then skip it.
    signal.Disconnect(second);
  });
  signal.Connect(second, [&] { trace.push_back("disconnected"); });
  signal.Connect(third, [&] { trace.push_back("dead"); });
  third.Destroy();
  Frames(1);
  signal.Emit();
  EXPECT_THAT(trace, ElementsAre("a", "first"));
}

TEST_F(SceneTest, TweensOutliveHidingButNotKillingOrTheirTarget) {
  const auto slide = [&](const char* name) -> Node& {
    Node& node = Scenes::Root().AddChild(name);
    TweenMove(node, {6, 0}, 1).SetEase(Ease::Linear).OnComplete([=, this] {
      trace.push_back(name);
    });
    return node;
  };
  Node& hidden = slide("hidden");
  Node& killed = slide("killed");
  // The node goes before the tween ends, so its completion is not called.
  slide("destroyed").Destroy();
  hidden.SetActive(false);
  Frames(30);
  KillTweens(killed);
  // One frame more than the 60 of a 1 s tween allows for rounding. The killed tween stays where it
  // was at half time, at x 3.
  Frames(31);
  EXPECT_THAT(trace, ElementsAre("hidden"));
  EXPECT_EQ(hidden.Position(), Vec2(6, 0));
  EXPECT_NEAR(killed.Position().x, 3, 0.01);
}

TEST_F(SceneTest, AYoyoStartsFromWhereItFindsTheNodeAndReturns) {
  Node& node = Scenes::Root().AddChild("n");
  const Tween tween = TweenScale(node, 4, 0.5f).SetLoops(2, LoopType::yoyo);
  // Set after the tween was made but before its first frame. The tween takes its start from here,
  // so it returns to 2 and not to the scale it was created at.
  node.SetScale(2);
  Frames(30);
  EXPECT_NEAR(node.Scale().x, 4, 0.01);
  Frames(31);
  EXPECT_FALSE(tween.IsRunning());
  EXPECT_EQ(node.Scale(), Vec2(2));
}

struct Counter : Singleton<Counter> {
  // Instance must already return the new object here, or creating it would call itself again.
  void OnCreated() { ++Instance().count; }
  int count = 0;
};

TEST(RuntimeTest, ANewRuntimeStartsAfresh) {
  for (int run = 0; run < 2; ++run) {
    const Runtime runtime;
    // Creation leaves the count at 1, and this raises it to 2. The second runtime must see 1
    // again, so the instance went with the first.
    EXPECT_EQ(Counter::Instance().count++, 1);
  }
}

}  // namespace
