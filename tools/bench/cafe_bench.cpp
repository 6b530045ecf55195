#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "characters/customers/customer_mgr.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "playtest/command.h"
#include "world/bakery/bakery_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/wealth/wealth_mgr.h"

namespace {

constexpr size_t kWaiting = 20;
constexpr int kWarmUpFrames = 120 * playtest::Session::kFramesPerSecond;
constexpr int kMeasuredFrames = 600 * playtest::Session::kFramesPerSecond;

/// The real scene, fully furnished and kept full: every bakery seat taken, the longest line at the
/// door, the garden busy and the floor covered with money.
class FullCafe {
 public:
  FullCafe() {
    playtest::Command::RunLine(session, "furnish");
    playtest::Command::RunLine(session, "start-settled");
    bakery = FacilityMgr::Instance()->GetFacility(FacilityType::bakery);
    line = &dynamic_cast<BakeryMgr&>(*bakery->facilitySubMgr).waitCusList;
    while (WealthMgr::Instance()->spawnedWealth() < WealthMgr::kMaxDrops) {
      WealthMgr::Instance()->SpawnWeatlh(FacilityType::bakery, WealthType::gold, {0, 0}, 1);
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
  }

  void Step() {
    if (line->size() < kWaiting) bakery->Invite({});
    session.Step();
  }

  void Describe(benchmark::State& state) const {
    state.counters["customers"] = static_cast<double>(CustomerMgr::Instance()->curCustomers.size());
    state.counters["drops"] = WealthMgr::Instance()->spawnedWealth();
  }

 private:
  playtest::Session session;
  Facility* bakery = nullptr;
  const std::vector<Customer*>* line = nullptr;
};

/// The budget is 200 game seconds a second.
void FullCafeSimulation(benchmark::State& state) {
  FullCafe cafe;
  for (auto _ : state) cafe.Step();
  const double seconds = double{kMeasuredFrames} / playtest::Session::kFramesPerSecond;
  state.counters["game_seconds"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
  cafe.Describe(state);
}

/// Updating a frame and turning it into draw calls. The budget is 2 ms at the 99th percentile.
void FullCafeFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  FullCafe cafe;
  DrawList list;
  Screen::BuildFrame(list);
  std::vector<double> times;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    cafe.Step();
    Screen::BuildFrame(list);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(times);
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  cafe.Describe(state);
}

BENCHMARK(FullCafeSimulation)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullCafeFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
