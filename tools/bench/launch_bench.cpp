#include <benchmark/benchmark.h>

#include "bench/stopwatch.h"
#include "engine/audio/audio.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/window.h"
#include "playtest/command.h"

namespace {

/// What the game's `main` does up to its first frame. Whoever starts the process adds the time that
/// it takes to get to `main`.
void Launch(benchmark::State& state) {
  playtest::Session session;
  playtest::Command::RunLine(session, "late-game");
  for (auto _ : state) {
    const Stopwatch watch;
    session.Restart();
    std::string error;
    const std::unique_ptr<Window> window = Window::Open("Bench", error);
    if (!window) return state.SkipWithError(error.c_str());
    state.counters["window_ms"] = watch.Ms();
    window->SetIcon(Sprite("story/app_icon"));
    state.counters["sound_device"] = Audio::Instance().OpenDevice();
    session.Launch();
    window->DrawFrame();
    state.counters["first_frame_ms"] = watch.Ms();
  }
}

BENCHMARK(Launch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
