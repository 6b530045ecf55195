#pragma once

#include <functional>
#include <iostream>
#include <stdexcept>

#include "engine/scene/runtime.h"
#include "platform/files.h"
#include "platform/journal.h"

namespace playtest {

/// Why a command failed. The script's runner adds the file and the line.
struct Failure : std::runtime_error {
  template <class... Args>
  explicit Failure(fmt::format_string<const Args&...> pattern, const Args&... args)
      : runtime_error(fmt::format(pattern, args...)) {}
};

/// A make-believe device with the game on it: one profile and one clock, across any number of
/// runs. There is always a Runtime, so the save can be prepared before the app is launched.
class Session {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Without a profile folder it uses an empty temporary one.
  explicit Session(RuntimeOptions initial = {});
  ~Session();

  void Launch();
  bool IsLaunched() const { return launched_; }
  /// Ends the run without its quit hooks and makes a new, unlaunched Runtime from `options`.
  void Restart();

  /// One frame, whatever it logs.
  void Step();
  // These fail at the first logged error.
  void RunFrames(int64_t count);
  void RunSeconds(double seconds);
  /// Whether the condition came true in time.
  bool RunUntil(const std::function<bool()>& condition, double seconds);
  void CheckErrors();

  RuntimeOptions options;
  /// Where commands print.
  std::ostream* output = &std::cout;
  /// Hears every message of every run.
  Callback<const LogMessage&> onLog;
  /// Around every frame, for whoever times or draws them.
  Action beforeFrame;
  Action afterFrame;
  /// Logged errors that have not been answered for.
  std::vector<std::string> errors;
  bool allowErrors = false;
  /// The services' journal since `events` last printed it.
  std::vector<platform::JournalEntry> journal;
  /// Run on each new Runtime, for what a command sets up for all later runs too.
  std::map<std::string, Action> runtimeSetUps;

 private:
  std::optional<platform::TemporaryFolder> temporaryProfile_;
  std::optional<Runtime> runtime_;
  bool launched_ = false;
};

}  // namespace playtest
