#pragma once

#include <memory>
#include <string>

#include "engine/scene/scene_singleton.h"

namespace Quillbark::Core {

class SlackLogger;

/// The root of the running app. It brings the services up, one a frame, then lives through every
/// scene: it passes errors on, notices a return, and runs routines for objects that cannot.
class App : public SceneSingleton<App> {
 public:
  App();
  ~App() override;

  static bool IsInitialized();

  static RoutineHandle Coroutine(Routine routine);
  /// Calls `action` after this much game time.
  static RoutineHandle Delay(float seconds, Action action);
  static void CancelCoroutine(RoutineHandle routine) { routine.Stop(); }

 private:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;

  void SetUpErrorSender();
  void OnLogged(const LogMessage& message);
  Routine StartServices();
  Routine CheckCrashLogDependencies();

  bool _isInitialized = false;
  std::unique_ptr<SlackLogger> _slack;
  DateTime _pausedTime;
};

/// Keeps its object through scene loads.
class DontDestory : public Component {
 private:
  void Awake() override;
};

}  // namespace Quillbark::Core
