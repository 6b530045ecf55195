#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/math.h"

/// The game's one random source, seeded by the Runtime. A seed gives the same draws everywhere.
namespace Random {

/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
Vec2 InsideUnitCircle();

/// Starts the source again from `seed`, so that what it gives next depends on that alone.
void InitState(uint64_t seed);

/// One item of a list, each as likely as the others, or null when the list is empty.
template <class List>
auto* Pick(List& list) {
  const int count = static_cast<int>(std::size(list));
  return count == 0 ? nullptr : &list[Range(0, count)];
}

}  // namespace Random
