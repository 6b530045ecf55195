/*
 * Checks the order in which the machine calls the hooks of its states. Stage reports each hook as
 * a word, the fixture joins the words into story, and a run is compared as one string. The report
 * can also release the machine from inside the hook that releaseAt names.
 */
#include "framework/state_machine/simple_state_machine.h"
#include "toolbox_test.h"

namespace {

using namespace Quillbark::Util::SimpleFSM;
using Machine = SimpleStateMachine<int>;

/// Reports each hook as a word, such as "1>2" for state 1 finishing toward state 2.
class Stage : public SimpleState<int> {
 public:
  Stage(int key, Callback<std::string> report) : key_(key), report_(std::move(report)) {}
  int StateKey() const override { return key_; }

 private:
  void _Init(const std::any&) override { report_(fmt::format("init{}", key_)); }
  void _Start(const int& previous, const std::any& param) override {
    // The param is the state to move to after one second; it must hold an int, or any_cast throws.
    if (param.has_value()) StartCoroutine(MoveOn(std::any_cast<int>(param)));
    report_(fmt::format("{}<{}", key_, previous));
  }
  void _Finish(const int& next) override { report_(fmt::format("{}>{}", key_, next)); }
  void _Update() override { report_(fmt::format("tick{}", key_)); }

  Routine MoveOn(int next) {
    co_await Seconds(1);
    ChangeState(next);
  }

  int key_;
  Callback<std::string> report_;
};

class StateMachineTest : public ToolboxTest {
 protected:
  // Refills the set each time, because Release empties it. Set releaseAt beforehand: the init
  // hooks already run inside machine.Init.
  void Init() {
    story.clear();
    const auto report = [this](std::string word) {
      story += word + ' ';
      if (word == releaseAt) machine.Release();
    };
    *states = {{1, std::make_shared<Stage>(1, report)},
               {2, std::make_shared<Stage>(2, report)},
               {3, nullptr}};
    machine.Init(states, &host);
  }

  std::shared_ptr<Machine::StateSet> states = std::make_shared<Machine::StateSet>();
  Machine machine;
  std::string story;
  std::string releaseAt;
};

TEST_F(StateMachineTest, FinishesOneStateBeforeItStartsTheNext) {
  Init();
  // No state is current yet, so nothing ticks.
  machine.Update();
  // With no state before it, the previous key is reported as 0.
  machine.ChangeState(1, /*param=*/2);
  machine.ChangeState(3);
  machine.ChangeState(4);
  EXPECT_TRUE(TakeError("정상이 아닙니다. 변경할 상태: 3"));
  EXPECT_TRUE(TakeError("찾을 수 없습니다. 변경할 상태: 4"));
  RunSeconds(1.1);
  machine.Update();
  // A change to the current state finishes it and starts it again. Release then stops the new
  // routine and calls no _Finish, so the story ends at "2<2".
  machine.ChangeState(2, /*param=*/1);
  machine.Release();
  RunSeconds(1.1);
  EXPECT_EQ(story, "init1 init2 1<0 1>2 2<1 tick2 2>2 2<2 ");
  EXPECT_TRUE(states->empty());
}

TEST_F(StateMachineTest, AStateMayReleaseTheMachineFromAnyHook) {
  for (const char* hook : {"init1", "1<0", "tick1", "1>2"}) {
    releaseAt = hook;
    Init();
    if (machine.IsInited()) machine.ChangeState(1);
    machine.Update();
    if (machine.IsInited()) machine.ChangeState(2);
    // The hook that released the machine is the last one called: after "init1" there is no
    // "init2", and after "1>2" state 2 never starts.
    EXPECT_THAT(story, testing::EndsWith(releaseAt + ' '));
    EXPECT_FALSE(machine.IsInited() || machine.CurrentState()) << hook;
  }
  // The last Release left the set empty, so both the absent owner and the lack of states are
  // reported.
  machine.Init(states, nullptr);
  machine.ChangeState(1);
  EXPECT_TRUE(TakeError("coroutineOwner"));
  EXPECT_TRUE(TakeError("사용할 상태가 하나도 없습니다."));
}

}  // namespace
