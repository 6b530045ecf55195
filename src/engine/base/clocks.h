#pragma once

#include <cstdint>

#include "engine/base/date_time.h"

/// Seconds of play. Scaled, and one frame counts for at most a third of a second.
namespace GameTime {
inline constexpr float kFixedStep = 0.02f;

double Now();
/// The length of this frame.
float Delta();
int64_t Frame();
float Scale();
void SetScale(float scale);
}  // namespace GameTime

/// Seconds since launch, whatever the time scale.
namespace RealTime {
double Now();
float Delta();
}  // namespace RealTime

/// The device's local date and time, which the player can set to anything.
namespace DeviceClock {
DateTime Now();
/// From here on the clock runs with the frames and ignores the machine's.
void Set(DateTime now);
}  // namespace DeviceClock

/// Counts one frame of this many real seconds on all three clocks. The Runtime calls it.
void AdvanceClocks(double realSeconds);
