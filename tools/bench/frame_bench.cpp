/*
 * Builds a crowded scene in memory and measures what one frame costs, from stepping the runtime to
 * filling a DrawList with draw calls. Each benchmark makes a BusyScene of its own, changes it if
 * needed and hands the loop to Measure, which reports its figures as counters. The variants differ
 * from the plain scene in one thing each, hidden nodes or a changing text, so their cost shows as
 * the difference from BusyFrame.
 */
#include <benchmark/benchmark.h>

#include "bench/stopwatch.h"
#include "engine/base/clocks.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 50;
constexpr int kHiddenNodes = 10'000;
constexpr int kNodesInAGroup = 100;
constexpr double kFrameSec = 1.0 / 60;

/// Walks in a circle of its own, inside the screen.
class Stroller : public Component {
 public:
  explicit Stroller(int number) : phase_(static_cast<float>(number)) {}

 private:
  void Update() override {
    const float angle = static_cast<float>(GameTime::Now()) + phase_;
    // The center stays within 4 across and 8 up or down, and the circle adds a radius of 1, so a
    // walker never leaves 5 by 9 around the origin.
    const Vec2 center(std::sin(phase_ * 7) * 4, std::cos(phase_ * 3) * 8);
    GetNode().SetPosition(center + Vec2(std::cos(angle), std::sin(angle)));
  }

  float phase_;
};

void AddWalker(Node& parent, int number) {
  Node& walker = AddSprite(parent, "Walker", {}).GetNode();
  walker.Add<Animator>().AddFigure(number % 2 ? "figures/hazel" : "figures/grandma", {"walk"});
  walker.Add<Stroller>(number);
}

Label& AddLabel(Node& parent, int number) {
  // Rows are 36 apart and start at -900, so label 0 sits at -900 and label 49 at 864. The boxes
  // are 50 tall, so neighbours overlap.
  return AddRect(parent, "Label")
      .At(Anchor::center, {0, number * 36 - 900})
      .SetSize({400, 50})
      .Add<Label>(fmt::format("Croissant {}", number), TextStyle{.minSize = 20, .outlineWidth = 4});
}

/// A crowd of moving, animated sprites under a canvas of labels.
struct BusyScene {
  BusyScene() {
    Scenes::Root().AddChild("Camera").Add<Camera>();
    for (int i = 0; i < kSprites; ++i) AddWalker(world, i);
    for (int i = 0; i < kLabels; ++i) labels.push_back(&AddLabel(canvas, i));
  }

  /// As closed windows and pooled characters are: shown once, then hidden.
  void AddHiddenNodes() {
    // A pass makes two groups, a window and a pool, hence the step of 2: 50 passes of 100 labels
    // and 100 walkers give 10,000.
    for (int group = 0; group < kHiddenNodes / kNodesInAGroup; group += 2) {
      Node& window = AddRect(canvas, "Window").GetNode();
      Node& pool = world.AddChild("Pool");
      for (int i = 0; i < kNodesInAGroup; ++i) {
        AddLabel(window, i);
        AddWalker(pool, i);
      }
      window.SetActive(false);
      pool.SetActive(false);
    }
  }

  void Frame() {
    runtime.Step(kFrameSec);
    Screen::BuildFrame(list);
  }

  /// Times updating the scene and turning it into draw calls.
  void Measure(benchmark::State& state, const Action& beforeEachFrame = {}) {
    // One frame runs before the clock starts, so work that only a first frame has to do stays out
    // of frame_ms.
    Frame();
    const Stopwatch watch;
    for (auto _ : state) {
      beforeEachFrame();
      Frame();
    }
    state.counters["frame_ms"] = watch.Ms() / static_cast<double>(state.iterations());
    // Six vertices make a quad, as two triangles. The count is that of the last frame built.
    state.counters["quads"] = static_cast<double>(list.Vertices().size()) / 6;
    state.counters["batches"] = static_cast<double>(list.Batches().size());
  }

  // Must stay the first member: world and canvas are initialised after it and already reach into
  // Scenes::Root().
  Runtime runtime;
  Node& world = Scenes::Root().AddChild("World");
  Node& canvas = AddCanvas(Scenes::Root(), "Canvas");
  std::vector<Label*> labels;
  DrawList list;
};

void BusyFrame(benchmark::State& state) { BusyScene().Measure(state); }

void BusyFrameWithHiddenNodes(benchmark::State& state) {
  BusyScene scene;
  scene.AddHiddenNodes();
  scene.Measure(state);
}

/// One label gets a text that it has never had, every frame.
void BusyFrameWithACounter(benchmark::State& state) {
  BusyScene scene;
  int gold = 0;
  scene.Measure(state, [&] { scene.labels.front()->SetText(std::to_string(++gold)); });
}

BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyFrameWithHiddenNodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyFrameWithACounter)->Unit(benchmark::kMicrosecond);

}  // namespace
