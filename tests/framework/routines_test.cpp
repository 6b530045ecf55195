/*
 * Runs the coroutine helpers against simulated clocks: waits, signals, named delayed calls and the
 * frame rate meter. The tests start work on host, step frames, and then look at what has ended or
 * been called.
 */
#include "engine/base/clocks.h"
#include "engine/ui/label.h"
#include "framework/diagnostics/frame_helper.h"
#include "framework/routines/behaviour_extensions.h"
#include "framework/routines/coroutine_util.h"
#include "toolbox_test.h"

namespace {

using namespace Quillbark::Util;
using namespace CoroutineUtil;
using RoutinesTest = ToolboxTest;

TEST_F(RoutinesTest, WaitsJoinAClockAndAPredicate) {
  GameTime::SetScale(0.5f);
  // Game time runs at half speed, so 1 s takes 2 real seconds except in the Realtime waits. Or
  // ends with the first of clock and predicate, And with the last; Until waits for true and While
  // for false. A predicate that turns true at 3 s thus holds WaitForSecondsAndUntil until 3.
  const struct {
    Routine (*wait)(double, Predicate);
    bool holdsAtFirst;
    double flipsAt, endsAt;  // In real seconds; the wait is for 1 s.
  } cases[] = {
      {WaitForSecondsOrUntil, false, 0.5, 0.5},
      {WaitForSecondsOrUntil, false, 9, 2},
      {WaitForSecondsAndUntil, false, 0.5, 2},
      {WaitForSecondsAndUntil, false, 3, 3},
      {WaitForSecondsOrWhile, false, 9, 0},
      {WaitForSecondsAndWhile, true, 3, 3},
      {WaitForSecondsRealtimeOrUntil, false, 9, 1},
      {WaitForSecondsRealtimeAndUntil, true, 9, 1},
      {WaitForSecondsRealtimeOrWhile, true, 0.5, 0.5},
      {WaitForSecondsRealtimeAndWhile, true, 1.5, 1.5},
  };
  for (const auto& each : cases) {
    const double start = RealTime::Now();
    const auto holds = [&] {
      // Equals holdsAtFirst before flipsAt and its opposite afterwards.
      return (RealTime::Now() - start < each.flipsAt) == each.holdsAtFirst;
    };
    const RoutineHandle wait = host.StartRoutine(each.wait(1, holds));
    ASSERT_TRUE(RunUntil([&] { return !wait.IsRunning(); }));
    EXPECT_NEAR(RealTime::Now() - start, each.endsAt, 0.02) << &each - cases;
  }
  // No frame passes here: a wait with nothing to wait for ends inside StartRoutine.
  EXPECT_FALSE(host.StartRoutine(WaitWhile({})).IsRunning());
  EXPECT_FALSE(host.StartRoutine(WaitForSeconds(0)).IsRunning());
}

TEST_F(RoutinesTest, EachSignalReleasesOneWait) {
  CoroutineWaiter waiter;
  // A signal sent before anyone waits is kept for the next Wait.
  waiter.Signal();
  EXPECT_FALSE(host.StartRoutine(waiter.Wait()).IsRunning());
  const RoutineHandle first = host.StartRoutine(waiter.Wait());
  const RoutineHandle second = host.StartRoutine(waiter.Wait());
  waiter.Signal();
  Step(3);
  EXPECT_EQ(std::pair(first.IsRunning(), second.IsRunning()), std::pair(false, true));
}

TEST_F(RoutinesTest, ADelayedCallReplacesItsNamesakeAndOutlivesHiding) {
  using namespace BehaviourExtensions;
  std::string calls;
  CancelAndInvoke(host, "Ring", 1, [&] { calls += 'a'; });
  CancelAndInvoke(host, "Knock", 2, [&] { calls += 'b'; });
  CancelAndInvoke(host, "Ring", 3, [&] { calls += 'c'; });
  CancelAndInvoke(host, "Shout", 5, [&] { calls += 'd'; });
  host.SetActive(false);
  RunSeconds(4);
  // Cancels Shout too, which was due one second from now.
  CancelAllAndInvoke(host, "Ring", 2, [&] { calls += 'e'; });
  RunSeconds(4);
  EXPECT_EQ(calls, "bce");
}

TEST_F(RoutinesTest, TheFrameMeterAveragesAndReportsChanges) {
  FrameHelper& meter = FrameHelper::Instance();
  meter.Init(true, 4);
  meter.Visible = true;
  std::vector<float> heard;
  meter.AddOnChangeFrameListener(host, [&](float fps) { heard.push_back(std::round(fps)); });
  // Three frames at 60 fill three of the four slots: 180 / 4 = 45, which does not count as valid
  // yet.
  Step(3);
  EXPECT_NEAR(meter.AvgFPS(), 45, 0.01);
  EXPECT_FALSE(meter.ValidAvgFPS());
  Step();
  EXPECT_EQ(std::pair(meter.MinFPS(), meter.MaxFPS()), std::pair(300.f, 0.f));
  Step();
  // A frame at 20.4 pushes out one at 60: (3 * 60 + 20.4) / 4 = 50.1. This is the mean of the
  // rates, not of the frame times.
  Runtime::Current().Step(1 / 20.4);
  EXPECT_THAT(heard, testing::ElementsAre(50));
  EXPECT_EQ(Scenes::Top().Find("AvgFps")->Get<Label>()->Text(), "50.1 FPS (AVG)");
  EXPECT_EQ(Scenes::Top().Find("MaxFps")->Get<Label>()->Text(), "60 FPS (MAX)");
}

}  // namespace
