/*
 * Owns the game's runtime on behalf of a script and moves it on one frame at a time. The options
 * outlive each runtime, so a restart begins anew on the same profile. Logged errors collect in a
 * list and are thrown after a frame.
 */
#include "playtest/session.h"

#include "app/lifecycle.h"
#include "engine/base/clocks.h"
#include "engine/base/saturate.h"

namespace playtest {

Session::Session(RuntimeOptions initial) : options(std::move(initial)) {
  if (options.profileFolder.empty()) options.profileFolder = temporaryProfile_.emplace().Path();
  if (!options.clock) options.clock = DateTime::Parse("06/02/2025 10:00:00");
  options.logSink = [this](const LogMessage& message) {
    if (message.IsError()) errors.push_back(message.text);
    onLog(message);
  };
  Restart();
}

Session::~Session() = default;

void Session::Launch() {
  if (std::exchange(launched_, true)) throw Failure("the app is already running");
  StartApp();
  RunFrames(1);
}

void Session::Restart() {
  // The new runtime goes on from the time that the old one had reached. On the constructor's call
  // there is none yet, so the chosen clock stands.
  if (runtime_) options.clock = DeviceClock::Now();
  runtime_.emplace(options);
  launched_ = false;
  platform::Journal::Instance().CopyTo(journal);
  for (const auto& [name, setUp] : runtimeSetUps) setUp();
}

void Session::Step() {
  beforeFrame();
  runtime_->Step(1.0 / kFramesPerSecond);
  afterFrame();
  if (!runtime_->quitRequested) return;
  QuitApp();
  Restart();
}

void Session::RunFrames(int64_t count) {
  for (int64_t frame = 0; frame < count; ++frame) {
    Step();
    CheckErrors();
  }
}

void Session::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds * kFramesPerSecond)); }

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
  // Tests the condition before each frame and once after the last, so zero seconds still means one
  // test.
  for (int left = RoundToInt(seconds * kFramesPerSecond); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames(1);
  }
  return true;
}

void Session::CheckErrors() {
  if (errors.empty() || allowErrors) return;
  // Empties the list as it throws, so the same errors are not reported twice.
  throw Failure("the game logged an error: {}", std::exchange(errors, {}).front());
}

}  // namespace playtest
