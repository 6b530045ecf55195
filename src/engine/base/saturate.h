#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Amounts are 32-bit. These stop at the limits where plain arithmetic would wrap.

constexpr int Saturate(int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }
constexpr int SaturatingSub(int a, int b) { return Saturate(int64_t{a} - b); }
constexpr int SaturatingMul(int a, int b) { return Saturate(int64_t{a} * b); }

/// Cuts toward zero. Not-a-number gives 0.
constexpr int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value != value) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
