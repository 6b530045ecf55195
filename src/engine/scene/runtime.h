#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/signal.h"

/// Everything that one run of the game takes from outside.
struct RuntimeOptions {
  std::filesystem::path profileFolder;
  uint64_t seed = 1;
  /// When set, the device clock starts here and runs with the frames.
  std::optional<DateTime> clock;
  int screenWidth = 1080;
  int screenHeight = 1920;
  /// The device's language by its English name, such as "korean".
  std::string deviceLanguage = "english";
  bool developer = false;
  /// Takes the log in place of the standard error stream.
  Callback<const LogMessage&> logSink;
  /// Texts that stand in for shipped resources, by path. An empty optional removes the resource.
  std::map<std::string, std::optional<std::string>, std::less<>> replacedResources;
};

/// One run of the game. It owns the scene tree and every singleton, so destroying it and making
/// another is a real restart. Only one exists at a time.
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current() { return *current_; }
  /// Null between runs.
  static Runtime* Find() { return current_; }

  const RuntimeOptions& Options() const { return options_; }

  /// Runs one frame, without drawing it.
  void Step(double realSeconds);

  /// Runs `action` between this frame and the next. Outside services answer this way.
  void Post(Action action);

  // The window's or the playtest's news, passed on to every component that is awake.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void NotifyQuit();

  /// Asks whoever runs the frames to end the run.
  bool quitRequested = false;
  int targetFrameRate = 60;

  bool logErrorsOnly = false;
  /// Every message that passes the filter.
  Signal<const LogMessage&> logged;

 private:
  template <class T>
  friend class Singleton;
  template <class T, class Base>
  friend class SceneSingleton;

  static size_t NewSlot();
  void*& Slot(size_t index) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    return slots_[index];
  }
  void Own(size_t slot, void* object, void (*destroy)(void*));
  void RunFixedSteps();

  struct Owned {
    size_t slot;
    std::unique_ptr<void, void (*)(void*)> object;
  };

  static inline Runtime* current_ = nullptr;

  RuntimeOptions options_;
  std::vector<void*> slots_;
  std::vector<Owned> owned_;
  std::vector<Action> posted_;
  double fixedStepDebt_ = 0;
  bool paused_ = false;
};
