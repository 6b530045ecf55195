/*
 * Holds the three clocks in one singleton that moves only in AdvanceClocks, so game and real time
 * stay the same throughout a frame. The device clock reads the machine's time until a simulated
 * one is set, by the runtime's options or by Set.
 */
#include "engine/base/clocks.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/scene/singleton.h"

namespace {

constexpr double kLongestFrame = 1.0 / 3;

struct Clocks : Singleton<Clocks> {
  int64_t frame = 0;
  double game = 0;
  double real = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float scale = 1;
  std::optional<DateTime> simulated = Runtime::Current().Options().clock;
};

}  // namespace

double GameTime::Now() { return Clocks::Instance().game; }
float GameTime::Delta() { return Clocks::Instance().gameDelta; }
int64_t GameTime::Frame() { return Clocks::Instance().frame; }
float GameTime::Scale() { return Clocks::Instance().scale; }
void GameTime::SetScale(float scale) { Clocks::Instance().scale = std::max(0.0f, scale); }

double RealTime::Now() { return Clocks::Instance().real; }
float RealTime::Delta() { return Clocks::Instance().realDelta; }

DateTime DeviceClock::Now() {
  const auto& simulated = Clocks::Instance().simulated;
  return simulated ? *simulated : DateTime::SystemNow();
}

void DeviceClock::Set(DateTime now) { Clocks::Instance().simulated = now; }

void AdvanceClocks(double realSeconds) {
  Clocks& clocks = Clocks::Instance();
  // A frame of 2 seconds at scale 0.5 adds 1/3 * 0.5 = 1/6 to game time, but the full 2 to real
  // time and to a simulated clock. Scale 0 stops game time alone.
  const double gameSeconds = std::min(realSeconds, kLongestFrame) * clocks.scale;
  ++clocks.frame;
  clocks.real += realSeconds;
  clocks.game += gameSeconds;
  clocks.realDelta = static_cast<float>(realSeconds);
  clocks.gameDelta = static_cast<float>(gameSeconds);
  if (clocks.simulated) clocks.simulated = clocks.simulated->AddSeconds(realSeconds);
}
