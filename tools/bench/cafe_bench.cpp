/*
 * Measures the game under its heaviest load: simulation speed, time per frame and memory over
 * eight hours of play. FullCafe prepares a late-game save, warms it up and then tops up the line,
 * and in one mode the floor, before each frame. The benchmarks run a fixed number of steps, so
 * their figures cover the same stretch of game time on any machine. A stay of eight hours uses a
 * plain session on autoplay instead.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "bench/stopwatch.h"
#include "characters/customers/customer_mgr.h"
#include "core/player/user.h"
#include "core/player/user_daily_quest_loader.h"
#include "core/player/user_subscription_loader.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "playtest/command.h"
#include "world/bakery/bakery_mgr.h"
#include "world/facilities/facility.h"
#include "world/facilities/facility_mgr.h"
#include "world/wealth/wealth_mgr.h"

namespace {

using playtest::Command;
using playtest::Session;

constexpr size_t kWaiting = 20;
// Two minutes of game time, which let the seats, the line and the garden fill before anything is
// measured.
constexpr int kWarmUpFrames = 120 * Session::kFramesPerSecond;
constexpr int kMeasuredSec = 300;
constexpr int kMeasuredFrames = kMeasuredSec * Session::kFramesPerSecond;
constexpr int kHours = 8;

/// The two cannot be had at once: nobody pays while the floor is full.
enum class Money { picked_up_by_booster, covering_the_floor };

/// The late game, kept full: every bakery seat taken, the longest line at the door and the garden
/// busy.
class FullCafe {
 public:
  explicit FullCafe(Money money) : money(money) {
    Command::RunLine(session, "late-game");
    // The booster is ended between loading the save and starting the game, so it does not sweep up
    // the drops that are to cover the floor.
    if (money == Money::covering_the_floor) EndPickingBooster();
    Command::RunLine(session, "start");
    bakery = FacilityMgr::Instance()->GetFacility(FacilityType::bakery);
    // Points at the manager's own list, so its size is current at each step. It is taken after the
    // start, when the manager exists.
    line = &dynamic_cast<BakeryMgr&>(*bakery->facilitySubMgr).waitCusList;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
  }

  void Step() {
    // At most one customer is invited per frame, which refills the line as customers leave it for
    // a seat.
    if (line->size() < kWaiting) bakery->Invite({});
    if (money == Money::covering_the_floor) CoverFloor();
    session.Step();
  }

  void Describe(benchmark::State& state) {
    // Errors are checked before the counters, so a run that went wrong is not reported as a plain
    // result.
    session.CheckErrors();
    state.counters["customers"] = static_cast<double>(CustomerMgr::Instance()->curCustomers.size());
    state.counters["waiting"] = static_cast<double>(line->size());
    state.counters["drops"] = WealthMgr::Instance()->spawnedWealth();
  }

 private:
  void EndPickingBooster() {
    User::Instance().InitUser();
    UserSubscriptionLoader& boosters = UserSubscriptionLoader::Instance();
    constexpr SubscriptionCategory kPicking = SubscriptionCategory::sub_auto_gold_pick;
    // Adding the remaining time as a negative amount brings it down to zero.
    boosters.AddSubscription(kPicking, -boosters.CheckSubscript(kPicking).remainTimeSec);
    session.Restart();
  }

  static void CoverFloor() {
    while (WealthMgr::Instance()->spawnedWealth() < WealthMgr::kMaxDrops) {
      WealthMgr::Instance()->SpawnWeatlh(FacilityType::bakery, WealthType::gold, {0, 0}, 1);
    }
  }

  Money money;
  Session session;
  Facility* bakery = nullptr;
  const std::vector<Customer*>* line = nullptr;
};

void FullCafeSimulation(benchmark::State& state, Money money) {
  FullCafe cafe(money);
  // Started after the cafe is built, so loading and warm-up do not count.
  const Stopwatch watch;
  for (auto _ : state) cafe.Step();
  // Game time over real time, both in milliseconds: 300 seconds simulated in 3000 ms give 100.
  state.counters["times_real_time"] = kMeasuredSec * 1000 / watch.Ms();
  cafe.Describe(state);
}

/// Updating a frame and turning it into draw calls.
void FullCafeFrame(benchmark::State& state, Money money) {
  FullCafe cafe(money);
  DrawList list;
  // One build before the loop keeps the cost of the very first one out of the samples.
  Screen::BuildFrame(list);
  std::vector<double> times;
  for (auto _ : state) {
    const Stopwatch watch;
    cafe.Step();
    Screen::BuildFrame(list);
    times.push_back(watch.Ms());
  }
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  // After sorting, the index picks the value that 99% of the frames stay below or at: of 1000
  // frames, number 990 counted from zero.
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["batches"] = static_cast<double>(list.Batches().size());
  cafe.Describe(state);
}

double ResidentMb() {
  double mappedPages = 0;
  double residentPages = 0;
  // The first two fields of statm are the total and the resident size in pages. With pages of 4096
  // bytes, 25600 resident pages are 100 MB.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// A player stays for a working day. No pixels are made, but the screen is laid out once a second.
void LongStay(benchmark::State& state) {
  Session session;
  Command::RunLine(session, "late-game");
  Command::RunLine(session, "start");
  // A photo would start the graphics driver, so the player is given no reason to take one.
  constexpr int kEnoughPhotos = 100;
  UserDailyQuestLoader::Instance().AddDailyQuest(QuestMissionType::capture_count, kEnoughPhotos);
  DrawList list;
  int64_t frame = 0;
  session.afterFrame = [&] {
    if (++frame % Session::kFramesPerSecond != 0) return;
    Screen::BuildFrame(list);
    session.journal.clear();  // The session's own copy, which the game does not keep.
  };
  std::vector<double> hourlyMb;
  for (auto _ : state) {
    // One iteration is one hour of game time, so memory is read once an hour.
    Command::RunLine(session, "autoplay 3600");
    hourlyMb.push_back(ResidentMb());
  }
  state.counters["first_hour_mb"] = hourlyMb.front();
  state.counters["resident_mb"] = std::ranges::max(hourlyMb);
  // Growth is counted from the end of the first hour, which leaves out the memory taken by
  // loading. From 100 to 103 MB is 3 percent.
  state.counters["growth_percent"] = (hourlyMb.back() / hourlyMb.front() - 1) * 100;
}

// The iteration count has to be fixed, because times_real_time assumes that exactly kMeasuredSec
// were simulated.
BENCHMARK_CAPTURE(FullCafeSimulation, boosted, Money::picked_up_by_booster)
    ->Iterations(kMeasuredFrames);
BENCHMARK_CAPTURE(FullCafeSimulation, drops, Money::covering_the_floor)
    ->Iterations(kMeasuredFrames);
BENCHMARK_CAPTURE(FullCafeFrame, boosted, Money::picked_up_by_booster)->Iterations(kMeasuredFrames);
BENCHMARK_CAPTURE(FullCafeFrame, drops, Money::covering_the_floor)->Iterations(kMeasuredFrames);
BENCHMARK(LongStay)->Iterations(kHours)->Unit(benchmark::kSecond);

}  // namespace
