/*
 * Builds waits that check a condition and yield a frame at a time until it is met. The timed and
 * predicate waits all run through one routine, and their named variants only choose its flags. The
 * signal wait instead watches a flag shared with its waiter.
 */
#include "framework/routines/coroutine_util.h"

#include "engine/base/clocks.h"

namespace Quillbark::Util {
namespace {

// Sets the flag again on its way out, so one signal ends one wait. Two signals before a wait count
// as one.
Routine WaitForSignal(std::shared_ptr<bool> isWait) {
  while (*isWait) co_await NextFrame();
  *isWait = true;
}

}  // namespace

namespace CoroutineUtil {
namespace {

constexpr bool kRealTime = true, kGameTime = false;
constexpr bool kOr = true, kAnd = false;
constexpr bool kUntil = true, kWhile = false;

}  // namespace

const Wait WaitForEndOfFrame = EndOfFrame();
const Wait WaitForFixedUpdate = FixedStep();

Routine WaitForTime_PredicateJob(double sec, Predicate predicate, bool isRealtime, bool isOr,
                                 bool isUntil) {
  const auto now = isRealtime ? RealTime::Now : GameTime::Now;
  // Started at 10 for 2.5 seconds, the time is up on the first frame at 12.5 or later.
  const double end = now() + sec;
  const auto isOver = [&] {
    const bool timeIsUp = now() >= end;
    if (!predicate) return timeIsUp;
    // For a "while" wait `isUntil` is false, so a predicate that gives false ends it.
    return isOr ? timeIsUp || predicate() == isUntil : timeIsUp && predicate() == isUntil;
  };
  while (!isOver()) co_await NextFrame();
}

Routine WaitForSeconds(double sec) { return WaitForSecondsAndUntil(sec, {}); }

Routine WaitForSecondsRealtime(double sec) { return WaitForSecondsRealtimeAndUntil(sec, {}); }

// With 0 seconds the time is up at the first look, so the predicate alone decides. With `kOr` the
// wait would end at once.
Routine WaitUntil(Predicate predicate) { return WaitForSecondsAndUntil(0, std::move(predicate)); }

Routine WaitWhile(Predicate predicate) { return WaitForSecondsAndWhile(0, std::move(predicate)); }

Routine WaitForSecondsOrUntil(double sec, Predicate predicate) {
  return WaitForTime_PredicateJob(sec, std::move(predicate), kGameTime, kOr, kUntil);
}

Routine WaitForSecondsAndUntil(double sec, Predicate predicate) {
  return WaitForTime_PredicateJob(sec, std::move(predicate), kGameTime, kAnd, kUntil);
}

Routine WaitForSecondsOrWhile(double sec, Predicate predicate) {
  return WaitForTime_PredicateJob(sec, std::move(predicate), kGameTime, kOr, kWhile);
}

Routine WaitForSecondsAndWhile(double sec, Predicate predicate) {
  return WaitForTime_PredicateJob(sec, std::move(predicate), kGameTime, kAnd, kWhile);
}

Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate) {
  return WaitForTime_PredicateJob(sec, std::move(predicate), kRealTime, kOr, kUntil);
}

Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate) {
  return WaitForTime_PredicateJob(sec, std::move(predicate), kRealTime, kAnd, kUntil);
}

Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate) {
  return WaitForTime_PredicateJob(sec, std::move(predicate), kRealTime, kOr, kWhile);
}

Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate) {
  return WaitForTime_PredicateJob(sec, std::move(predicate), kRealTime, kAnd, kWhile);
}

}  // namespace CoroutineUtil

// The routine holds its own share of the flag, which keeps it alive after the waiter.
Routine CoroutineWaiter::Wait() { return WaitForSignal(_isWait); }

}  // namespace Quillbark::Util
