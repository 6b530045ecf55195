// Plays the tours of every screen and times each frame with all that it loads: update, layout,
// shaping, decoding and upload. Only filling the triangles is left out, which is the graphics
// card's work. Fonts stay loaded for the life of a process, so run each of these in its own.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>

#include "bench/stopwatch.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/render_device.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "playtest/command.h"

namespace {

namespace fs = std::filesystem;

/// The line with which a tour names the screen that it has come to.
constexpr std::string_view kStop = "proofread ";
constexpr double kSettleSec = 0.5;
constexpr double kBytesPerMb = 1 << 20;

struct Display {
  const char* language;
  /// Device pixels to a logical pixel: 1 on a 4K monitor, a little over half on a full HD one.
  float pixelScale;
};
constexpr Display kDisplays[] = {{"english", 1}, {"japanese", 1}, {"thai", 0.52f}};

/// Gives a counter "open:TITLE" for each stop: the slowest frame on the way to it.
class TimedTour {
 public:
  TimedTour(benchmark::State& state, const Display& display)
      : state_(state), display_(display), session_({.deviceLanguage = display.language}) {
    session_.beforeFrame = [this] { BeginFrame(); };
    session_.afterFrame = [this] { EndFrame(); };
  }

  void Play(const fs::path& script) {
    std::ifstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with(kStop)) {
        session_.RunSeconds(kSettleSec);
        KeepHighest("open:" + line.substr(kStop.size()), std::exchange(slowestMs_, 0));
      } else {
        playtest::Command::RunLine(session_, line);
      }
    }
  }

 private:
  void BeginFrame() {
    scene_ = Scenes::CurrentName();
    Screen::ShareDevice(device_);
    watch_.Restart();
  }

  void EndFrame() {
    const double updateMs = watch_.Ms();
    Screen::BuildFrame(list_, display_.pixelScale);
    device_->Prepare(list_);
    const double frameMs = watch_.Ms();
    KeepHighest("textures_mb", static_cast<double>(device_->TextureBytes()) / kBytesPerMb);

    if (Scenes::CurrentName() != scene_) {
      KeepHighest(fmt::format("build:{}", Scenes::CurrentName()), updateMs);
      KeepHighest(fmt::format("first_frame:{}", Scenes::CurrentName()), frameMs);
      // By now a window has had the driver compile its shaders, which a photo would else pay for.
      if (Scenes::CurrentName() == "Bakery") device_->Capture(list_);
    } else if (scene_ == "Boot") {
      // Loading the fonts and the tables is what the logos are there for.
      KeepHighest("behind_logos_ms", frameMs);
    } else {
      slowestMs_ = std::max(slowestMs_, frameMs);
    }
  }

  void KeepHighest(const std::string& counter, double value) {
    double& highest = state_.counters[counter].value;
    highest = std::max(highest, value);
  }

  benchmark::State& state_;
  Display display_;
  playtest::Session session_;
  std::shared_ptr<RenderDevice> device_ = RenderDevice::Offscreen();
  DrawList list_;
  Stopwatch watch_;
  std::string scene_;
  double slowestMs_ = 0;
};

void Tour(benchmark::State& state, const fs::path& script, const Display& display) {
  for (auto _ : state) TimedTour(state, display).Play(script);
}

bool RegisterTours() {
  for (const char* folder : {"tests/tour", "tools/bench/tour"}) {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(fs::path(SOURCE_FOLDER) / folder, missing)) {
      const fs::path& script = entry.path();
      for (const Display& display : kDisplays) {
        const auto name = fmt::format("Tour/{}/{}", script.stem().string(), display.language);
        benchmark::RegisterBenchmark(name.c_str(), Tour, script, display)->Iterations(1);
      }
    }
  }
  return true;
}

const bool kRegistered = RegisterTours();

}  // namespace
