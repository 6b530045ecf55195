#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/routine.h"

namespace Quillbark::Util {

/// Routines that only wait. Each looks when it starts and then once a frame, and an empty
/// predicate sets no condition. Mind routine.h's trap about lambdas inside a `co_await`.
namespace CoroutineUtil {

using Predicate = std::function<bool()>;

extern const Wait WaitForEndOfFrame;
extern const Wait WaitForFixedUpdate;

/// Waits for the time "or" / "and" "until" / "while" the predicate holds. The predicate is asked
/// only when the end depends on it.
Routine WaitForTime_PredicateJob(double sec, Predicate predicate, bool isRealtime, bool isOr,
                                 bool isUntil);

Routine WaitForSeconds(double sec);
Routine WaitForSecondsRealtime(double sec);
Routine WaitUntil(Predicate predicate);
Routine WaitWhile(Predicate predicate);

Routine WaitForSecondsOrUntil(double sec, Predicate predicate);
Routine WaitForSecondsAndUntil(double sec, Predicate predicate);
Routine WaitForSecondsOrWhile(double sec, Predicate predicate);
Routine WaitForSecondsAndWhile(double sec, Predicate predicate);
Routine WaitForSecondsRealtimeOrUntil(double sec, Predicate predicate);
Routine WaitForSecondsRealtimeAndUntil(double sec, Predicate predicate);
Routine WaitForSecondsRealtimeOrWhile(double sec, Predicate predicate);
Routine WaitForSecondsRealtimeAndWhile(double sec, Predicate predicate);

}  // namespace CoroutineUtil

/// A signal that releases one wait, also one that begins later. A wait may outlive it.
class CoroutineWaiter {
 public:
  Routine Wait();
  void Signal() { *_isWait = false; }

 private:
  std::shared_ptr<bool> _isWait = std::make_shared<bool>(true);
};

}  // namespace Quillbark::Util
