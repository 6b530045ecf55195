#include "platform/frame_loop.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/window.h"
#include "engine/input/input.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMinimisedFrameRate = 20;
constexpr std::chrono::seconds kShortestSleep{5};

/// Grows while the machine sleeps, since the steady clock then stands still.
Clock::duration WallClockLead() {
  return std::chrono::system_clock::now().time_since_epoch() - Clock::now().time_since_epoch();
}

std::optional<Key> KeyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::enter;
    case SDLK_SPACE: return Key::space;
    case SDLK_LEFT: return Key::left;
    case SDLK_RIGHT: return Key::right;
    case SDLK_UP: return Key::up;
    case SDLK_DOWN: return Key::down;
    case SDLK_r: return Key::r;
    default: return std::nullopt;
  }
}

}  // namespace

FrameLoop::FrameLoop(Window& window, Callback<bool> onPause)
    : window_(window), onPause_(std::move(onPause)) {
  // The first finger arrives as the mouse, so one touch is one tap and needs no code of its own.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // The click that brings the window to the front is a tap too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
}

void FrameLoop::Run() {
  Runtime& runtime = Runtime::Current();
  Clock::time_point lastStep = Clock::now();
  Clock::time_point due = lastStep;
  Clock::duration lastLead = WallClockLead();
  while (!runtime.quitRequested) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    const Clock::duration lead = WallClockLead();
    if (lead - std::exchange(lastLead, lead) > kShortestSleep) ReturnFromSleep();

    const Clock::time_point now = Clock::now();
    runtime.Step(std::chrono::duration<double>(now - std::exchange(lastStep, now)).count());
    if (!minimised_) window_.DrawFrame();

    // A late frame is not made up for with a burst of early ones.
    const int rate = minimised_ ? kMinimisedFrameRate : std::max(1, runtime.targetFrameRate);
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void FrameLoop::Handle(const SDL_Event& event) {
  Input& input = Input::Instance();
  switch (event.type) {
    case SDL_QUIT: Runtime::Current().quitRequested = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION:
      input.QueueMove(window_.ToScreenPoint(Vec2(event.motion.x, event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 point = window_.ToScreenPoint(Vec2(event.button.x, event.button.y));
      if (event.type == SDL_MOUSEBUTTONUP) {
        input.QueueRelease(point);
      } else if (Rect::FromCorners({0, 0}, Screen::Size()).Contains(point)) {
        // The world goes on behind the letterbox's bars, and must not be tapped there.
        input.QueuePress(point);
      }
      break;
    }
    case SDL_MOUSEWHEEL:
      input.QueueWheel(window_.ToScreenPoint(Vec2(event.wheel.mouseX, event.wheel.mouseY)),
                       event.wheel.preciseY - event.wheel.preciseX);
      break;
    case SDL_KEYDOWN:
      if (const std::optional<Key> key = KeyFor(event.key.keysym.sym); key && !event.key.repeat) {
        input.QueueKey(*key);
      }
      break;
  }
}

void FrameLoop::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: SetMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: SetMinimised(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Runtime::Current().SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Input::Instance().QueueCancel();
      Runtime::Current().SetFocused(false);
      break;
  }
}

void FrameLoop::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  if (Mixer* mixer = Audio::Instance().GetMixer()) mixer->SetSilent(minimised);
  onPause_(minimised);
}

// The desktop gives no warning of a sleep, so the game leaves and comes back afterwards. That is
// when its countdowns read the device clock again. A minimised one does so when it is restored.
void FrameLoop::ReturnFromSleep() {
  if (minimised_) return;
  onPause_(true);
  onPause_(false);
  Runtime::Current().SetFocused(true);
}

void ShowStartFailure(const char* title, const std::string& message) {
  fmt::print(stderr, "{}\n", message);
  // A box waits for a click, so only a desktop session's launch, which no one reads, gets one.
  const bool fromDesktop = SDL_getenv("XDG_CURRENT_DESKTOP") && !isatty(STDERR_FILENO);
  if (fromDesktop) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, message.c_str(), nullptr);
}

}  // namespace platform
