#pragma once

#include <string>

#include "engine/base/callback.h"

class Window;
union SDL_Event;

namespace platform {

/// Runs the current Runtime in a window until the player or the game quits: passes on input, steps,
/// draws, and sleeps until the next frame is due. While the window is minimised the frames go on,
/// fewer, undrawn and silent.
class FrameLoop {
 public:
  /// `onPause` hears true when the window is minimised and false when it is back; and both after
  /// the machine has slept.
  FrameLoop(Window& window, Callback<bool> onPause);

  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void SetMinimised(bool minimised);
  void ReturnFromSleep();

  Window& window_;
  Callback<bool> onPause_;
  bool minimised_ = false;
};

/// Tells the player why the game cannot start: on the terminal, or in a box when there is none.
void ShowStartFailure(const char* title, const std::string& message);

}  // namespace platform
